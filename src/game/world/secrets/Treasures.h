#pragma once

#include "game/world/secrets/Secret.h"

namespace tolvenar {

class Item;
class Unicrab;

/// The chest key opens it, and one of `toSpawn` rises out of it.
class OpenChest : public Secret {
public:
    Ref<SceneObject> lid, spawnSpot;
    Ref<SceneObject> flourish; // inactive until then

    static void DeclareCalls(Calls<OpenChest>& calls);

    /// On the machine of the player who brings the key.
    void Deliver() const { netView->Call("Open", To::All); }

    void OnCreate() override { closedAngle = lid->LocalRotation(); }

private:
    void ConnectedPlayerLoaded(Player joiner) override;
    void Open();
    void SetOpen();
    Routine SpawnItem();
    void SetLid(float share) const;

    Quat closedAngle;
    bool opened = false;
};

/// Rides on the crab. The horn's touch fells it, and leaves a reward in its place.
class UnicrabHornDetector : public Secret {
public:
    Ref<Unicrab> myCrab;
    Ref<Item> unicrabItem; // inactive

    static void DeclareCalls(Calls<UnicrabHornDetector>& calls);

    void SpawnUnicrabItem();

private:
    void ConnectedPlayerLoaded(Player joiner) override;
    void ActivateCrab();
};

} // namespace tolvenar
