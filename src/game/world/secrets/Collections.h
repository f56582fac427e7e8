#pragma once

#include "engine/render/Material.h"
#include "game/characters/Health.h"
#include "game/world/secrets/Secret.h"

namespace tolvenar {

class GingerbreadMan;
class GingerbreadWalls;
class Image;
class KillerSnowMan;
class MeshRenderer;

/// A secret that wants several pieces. Each counts once, and a joiner is told of those that have come.
class Collection : public Secret {
public:
    /// A piece's look and sound as it arrives, by its id; inactive until then.
    List<Ref<SceneObject>> flourishes;

    /// On the machine of the player who brings it.
    void Deliver(int id, int team) const { netView->Call(deliveryCall, To::All, id, team, Network::LocalPlayer()); }
    int Attached() const { return attached.Count(); }

protected:
    Collection(std::string_view deliveryCall, int needed) : deliveryCall(deliveryCall), needed(needed) {}

    void AttachPart(int id, int team, Player deliverer);
    virtual void ShowPart(int id) = 0;
    /// On every machine, at the piece that makes the set.
    virtual void Complete(int team, Player deliverer) = 0;
    void ConnectedPlayerLoaded(Player joiner) override;

private:
    std::string_view deliveryCall;
    int needed;
    List<int> attached;
    int lastTeam = 0;
};

/// Wants two of its parts back, and then comes alive.
class SnowMan : public Collection {
public:
    static constexpr int SCARF = 0, NOSE = 1, HAT = 2;

    Ref<KillerSnowMan> killerSanta;
    List<Ref<MeshRenderer>> parts;
    List<SharedMaterial> partMats; // of those that have come

    SnowMan() : Collection("AttachPart", 2) {}
    static void DeclareCalls(Calls<SnowMan>& calls);

private:
    void ShowPart(int id) override;
    void Complete(int team, Player deliverer) override;
    void ConnectedPlayerLoaded(Player joiner) override;
    void ActivateSnowy(int team);
    void DisableMe(bool activateSnowy);

    bool activated = false;
};

/// Three candles call the mermaid.
class CandleStick : public Collection {
public:
    Ref<AIBot> mermaid;
    List<Ref<MeshRenderer>> parts;
    SharedMaterial bixelMat; // of those that have come

    CandleStick() : Collection("AttachPart", 3) {}
    static void DeclareCalls(Calls<CandleStick>& calls);

private:
    void ShowPart(int id) override;
    void Complete(int team, Player deliverer) override;
    void ConnectedPlayerLoaded(Player joiner) override;
    void ActivateMermaid(int team);
};

/// Three gum drops wake its gingerbread men, who come back for as long as it is `activated`: until its enemies have
/// knocked its health down (`GingerbreadWalls`).
class GingerbreadHouse : public Collection {
public:
    Ref<Image> myHealth; // its parent is the bar, inactive until activation
    Ref<GingerbreadWalls> walls;
    List<Ref<GingerbreadMan>> myGingers;
    List<Ref<SceneObject>> gumDrops; // inactive until they have come
    int health = 50;
    int team = -1;
    bool activated = false;

    GingerbreadHouse() : Collection("GumDropDelivery", 3) {}
    static void DeclareCalls(Calls<GingerbreadHouse>& calls);

    /// Its men go, and no longer come back.
    void BlowUp();

private:
    void ShowPart(int id) override { gumDrops[id]->SetActive(true); }
    void Complete(int side, Player deliverer) override { Decide("Activate", side, deliverer); }
    void ConnectedPlayerLoaded(Player joiner) override;
    void Activate(int side, Player activator);
    void ActivateLate(int side, int h);
    void Effect();
    void SetHealth(int value);

    int startHealth = 0; // 0 until activation
};

/// What a gingerbread house is hit on. Each hit of the house's enemies knocks 5 off its health, once it is activated.
class GingerbreadWalls : public Health {
public:
    Ref<GingerbreadHouse> house;

    void LoseHealth(int amount, Vec3 position, Vec3 dir, int attacker) override;
    bool IsTargetable() const override { return false; }
    void ConnectedPlayerLoaded(Player) override {} // the house tells a joiner how it stands
};

} // namespace tolvenar
