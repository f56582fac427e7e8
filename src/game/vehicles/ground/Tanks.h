#pragma once

#include "engine/scene/Template.h"
#include "game/vehicles/Vehicle.h"
#include "game/world/looks/EffectGroups.h"

namespace tolvenar {

class Animator;

/// Drives on its treads while the turret follows the rider's view: a machine gun, a shell and a shield.
class BixelTank : public Vehicle {
public:
    Ref<AudioSource> tankSound, humming; // driving, and idling
    Ref<SceneObject> shootPos;
    Ref<RotationSync> aimer, barrel;
    Ref<Animator> anim;
    BixelExtensions::ParticleArray shootEffect;

    BixelTank() { lerpSpeed = 7.5f; }
    static void DeclareCalls(Calls<BixelTank>& calls);

    void AttackZero(Vec3 dir) override;
    void AttackOne(Vec3 dir) override { netView->Call("UseItem", To::All, dir); }
    void ShiftMove(Vec3) override { netView->Call("ActivateShield", To::All); }
    void UseItem(Vec3 dir) override { Start(FireShell(myBixel, dir)); }

private:
    void DropVehicle() override;
    void Drive() override;
    Quat RiderPosture() const override;
    void SpawnMachineGunEffects(Vec3 hitPos) override;
    void RunTreads(int direction) const;
    void AimTurret() const;
    Routine FireShell(Ref<Bixel> gunner, Vec3 dir);
    void ActivateShield();
};

/// A tank that lobs a missile along its barrel, without delay.
class EffectTank : public BixelTank {
public:
    Template missle;

    void UseItem(Vec3 dir) override;
};

} // namespace tolvenar
