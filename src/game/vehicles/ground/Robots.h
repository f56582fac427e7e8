#pragma once

#include "game/vehicles/Vehicle.h"

namespace tolvenar {

class Animator;
class BixelBasicTrigger;
class TrailRenderer;

/// A walking mech: a punch with a swelling fist, a fireball and a dash.
class Robots : public Vehicle {
public:
    Ref<SceneObject> leftHand; // the fist; optional
    Ref<NetworkView> animNetView;
    Ref<BixelBasicTrigger> basicAttack;
    Ref<SceneObject> bixelBodPos; // the rider's body turns with it; optional
    Ref<TrailRenderer> dashTrail;
    float dashTimer = 0.25f; // seconds
    float dashSpeed = 30;

    static void DeclareCalls(Calls<Robots>& calls);

    void AttackZero(Vec3 dir) override { netView->Call("UseItem", To::All, dir); }
    void AttackOne(Vec3 dir) override { netView->Call("ShootFireBall", To::All, dir); }
    void ShiftMove(Vec3) override { netView->Call("Dash", To::All, SteeredDirection().Normalized()); }
    void UseItem(Vec3) override;

    void OnCreate() override;

private:
    void EquipVehicle() override;
    void DropVehicle() override;
    void Drive() override;
    Quat RiderPosture() const override { return bixelBodPos ? bixelBodPos->Rotation() : object.Rotation(); }
    Routine Punch();
    void ScaleFist(float swelling) const;
    void ShootFireBall(Vec3 dir);
    Routine Dash(Vec3 direction);

    Ref<Animator> anim;
    Vec3 fistScale; // at rest
    RoutineHandle punch;
};

} // namespace tolvenar
