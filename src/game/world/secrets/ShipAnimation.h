#pragma once

#include "game/world/looks/EffectGroups.h"
#include "game/world/secrets/Secret.h"

namespace tolvenar {

class GhostBixel;

/// The likeness of the ghost ship, which stands in for the creature as it appears.
class GhostShip : public Component {
public:
    BixelExtensions::ParticleArray spawnEffect;

    void Activate() const { spawnEffect.Play(); }
};

/// A ship that swings slowly round its anchor.
class BixelShip : public Component {
public:
    float rotateSpeed = 1; // degrees a second

    void OnFrame() override { object.RotateAround(object.Position(), Vec3::up, rotateSpeed * Time::Delta()); }
};

/// The scene that the ghost sword starts: two ships run into each other, and the ghost ship is what is left.
class ShipAnimation : public Secret {
public:
    Ref<AIBot> ghostShipToActivate;
    Ref<GhostBixel> mainGhost;
    Ref<SceneObject> ship1, ship1Start, ship1End, ship2, ship2Start, ship2End; // the ships are inactive until then
    Ref<GhostShip> ghostShip;                                                  // inactive

    static void DeclareCalls(Calls<ShipAnimation>& calls);

    /// On every machine.
    void Activate(int team);

private:
    void ConnectedPlayerLoaded(Player joiner) override;
    Routine ActivateIEnumerator();
    void ActivateGhostShip(int team);

    RoutineHandle scene;
    int strikersTeam = 0;
};

} // namespace tolvenar
