#pragma once

#include "game/items/PowerUpItem.h"
#include "game/world/looks/EffectGroups.h"

namespace tolvenar {

class LineRenderer;

/// A beam that burns for as long as the button is held.
class LaserGun : public PowerUpItem {
public:
    int damage = 1; // a tick
    Ref<SceneObject> shootPos;
    Ref<LineRenderer> laser;
    BixelExtensions::ParticleArray beamStart;
    MultiParticleSystem beamEnd; // its holder follows the beam's end

    static void DeclareCalls(Calls<LaserGun>& calls);

    void UseItem(Vec3 dir) override;
    void SetPosition() override;
    void Drop() override;

private:
    Routine Beam();
    void StopCharge();
    void DealDamage(Vec3 end);

    RoutineHandle chargingBeam;
    // A bot has neither crosshair nor button: it aims with each use, and lets go by not using the gun again.
    Vec3 lastAim;
    float sinceUse = 0;
};

} // namespace tolvenar
