#pragma once

#include "engine/scene/Enlisted.h"
#include "game/items/Item.h"

namespace tolvenar {

/// One end of a pair that Bixels, and the vehicles that they ride, pass through. In `Live()` while it stands.
class Portal : public Enlisted<Portal> {
public:
    Ref<AudioSource> portalSound; // optional
    Ref<AudioSource> teleport;    // plays where somebody arrives
    Ref<SceneObject> teleSpot;    // optional: where this one leads, instead of to the other

    /// Switches it on.
    void ActivateEffect(Portal& other);
    void Link(Portal& other) { otherScript = other; }
    /// Hides it inside `gun` again, unlinked.
    void PutBack(SceneObject& gun);
    void AddIgnore(SceneObject& arrival) { toIgnore.AddOnce(arrival); }
    /// Whether `body` came out of a portal and has not stepped out of it yet.
    static bool IsArriving(SceneObject& body);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Ref<Portal> otherScript;         // absent until the pair is linked
    List<Ref<SceneObject>> toIgnore; // arrived here, and not yet stepped out
};

/// Two shots place a pair of portals, for the rest of the match.
class PortalGun : public Item {
public:
    Ref<Portal> redPortal, greenPortal; // hidden children until placed
    Ref<SceneObject> shootPos;

    static void DeclareCalls(Calls<PortalGun>& calls);

    void UseItem(Vec3 dir) override;
    void SetPosition() override;

private:
    struct Shot {
        Vec3 position;
        Quat rotation;
        bool firedHere;
    };

    void InstantiatePortal(Vec3 pos, Quat rot);
    /// To a machine whose shot came after this one had taken the gun over: it placed that portal on its own alone.
    void SayPortalFalls(Vec3 pos, Quat rot);
    /// The owner's answer to that, with who holds the gun there and where it is.
    void TakeBackPortal(Vec3 pos, int holder, Vec3 at);
    static void Stand(Portal& portal, const Shot& shot);
    /// Stands the first two shots taken here afresh, quietly, and links them.
    void StandPortals();

    List<Shot> shots; // every one taken here, in order; only the first two stand
};

} // namespace tolvenar
