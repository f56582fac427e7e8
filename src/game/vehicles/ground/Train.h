#pragma once

#include "game/vehicles/Vehicle.h"
#include "game/vehicles/ground/Cars.h"

namespace tolvenar {

/// The toy train's engine. A driver takes it off the rails, and it returns to them when left.
class BixelTrain : public WheeledRide {
public:
    Template explosion;      // carries a `NeutralTrigger`
    Ref<SceneObject> tracks; // turns, and carries the train round

    void Destroy() override;
    void OnCreate() override;
};

/// A wagon whose gunner faces backwards, and swings a minigun from side to side.
class BixelTrainFollower : public Vehicle {
public:
    TriggerBixelPool bulletPool;
    Ref<SceneObject> tracks, minigun, shootPos;
    Ref<RotationSync> gunSync;

    BixelTrainFollower() { footing = Footing::Fixed; }
    static void DeclareCalls(Calls<BixelTrainFollower>& calls);

    void AttackZero(Vec3 dir) override { netView->Call("UseItem", To::All, dir); }
    void UseItem(Vec3) override;
    void ConnectedPlayerLoaded(Player joiner) override;
    void OnCreate() override;

private:
    void EquipVehicle() override;
    void DropVehicle() override;
    void Drive() override;
    Quat RiderPosture() const override { return minigun->Rotation(); }
    void SyncRot(Quat parentRot) { tracks->SetRotation(Quat::Yaw(parentRot.Normalized().EulerAngles().y)); }

    Vec3 minigunTargetRot; // local angles; y is the swing
};

} // namespace tolvenar
