#pragma once

#include "game/vehicles/Vehicle.h"
#include "game/world/looks/EffectGroups.h"

namespace tolvenar {

class Animator;

/// A vehicle that is manned rather than driven, and has only its primary attack.
class Emplacement : public Vehicle {
public:
    Ref<Animator> anim;
    Ref<RotationSync> aimer;

    void AttackZero(Vec3 dir) override { netView->Call("UseItem", To::All, dir); }

protected:
    Emplacement();
};

/// Turns with its gunner, and fires along its barrel once the fuse has burnt down.
class Cannon : public Emplacement {
public:
    TriggerBixelPool cannonballPool;
    Ref<SceneObject> shootPos, cannonAim;
    BixelExtensions::ParticleArray fuseEffect, shootEffect;

    void UseItem(Vec3) override { Start(LightCannon(myBixel)); }

private:
    void Drive() override;
    Routine LightCannon(Ref<Bixel> gunner);
};

/// A lighthouse's lamp, which takes a moment to unfold into a gun.
class LaserLighthouse : public Emplacement {
public:
    TriggerBixelPool bulletPool;
    Ref<SceneObject> laserAim, secondAim; // the yaw and pitch pivots
    Ref<RotationSync> secondAimer;
    float aimerOffset = -90, secondOffset = 90; // degrees, added to the pivots' angles

    void UseItem(Vec3 dir) override;
    bool CanDrop() const override { return !activation; }

private:
    void EquipVehicle() override;
    void DropVehicle() override;
    void Drive() override;
    Quat RiderPosture() const override { return secondAim->Rotation(); }

    RoutineHandle activation;
};

} // namespace tolvenar
