#pragma once

#include "game/vehicles/Vehicle.h"
#include "game/world/looks/EffectGroups.h"

namespace tolvenar {

class Animator;
class LineRenderer;
class MeshRenderer;

/// A mount that flies wherever its rider looks, with a laser in its horn, a shield and a burst of speed.
class Unicorn : public Vehicle {
public:
    float speed = 12.5f;
    int damage = 1; // of each of the laser's rays
    Ref<Animator> anim;
    Ref<LineRenderer> laser;
    Ref<SceneObject> laserToScaler; // where the laser starts
    Ref<AudioSource> laserSound;
    BixelExtensions::ParticleArray beamStart, beamEnd; // the first of each is moved to its end of the laser
    Ref<MeshRenderer> horn;

    Unicorn();
    static void DeclareCalls(Calls<Unicorn>& calls);

    void AttackZero(Vec3 dir) override { netView->Call("UseItem", To::All, dir); }
    void AttackOne(Vec3) override { netView->Call("ActivateShield", To::All); }
    void ShiftMove(Vec3) override { netView->Call("ActivateSpeedBoost", To::All); }
    void UseItem(Vec3) override;

    void OnSerializeState(StateStream& stream) { stream.Sync(recentLaser); }
    void OnCreate() override;

protected:
    virtual void Move();

private:
    void EquipVehicle() override;
    void DropVehicle() override;
    void Drive() override;
    Routine ChargeAndFire();
    void AimLaser();
    void Burn() const;
    void StopCharge();
    void ActivateShield();
    Routine ActivateSpeedBoost();

    RoutineHandle chargingBeam; // runs while the laser charges or fires
    Vec3 recentLaser;           // the laser's end, as streamed
    Vec3 recentHitPos;          // the same, smoothed
};

/// The narwhal: a unicorn that flips instead of speeding.
class Nardolph : public Unicorn {
public:
    static void DeclareCalls(Calls<Nardolph>& calls);

    void ShiftMove(Vec3) override { SendFlip(); }

private:
    void Move() override;
    Quat RiderPosture() const override { return toFlip->Rotation(); }
};

} // namespace tolvenar
