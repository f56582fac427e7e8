#pragma once

#include "game/vehicles/air/Aircraft.h"

namespace tolvenar {

/// Hovers and strafes, with its rider hidden inside; a machine gun and three rockets.
class Helicopter : public Aircraft {
public:
    Ref<SceneObject> missileOnePos, missileTwoPos, missileThreePos;
    Ref<SceneObject> backPropellor;

    Helicopter();
    static void DeclareCalls(Calls<Helicopter>& calls);

    void AttackOne(Vec3 dir) override { netView->Call("ShootMissiles", To::All, dir); }

private:
    void EquipVehicle() override;
    void DropVehicle() override;
    void Settle() override;
    Vec3 Move() const override;
    void SpinRotors() const override;
    void ShootMissiles(Vec3 dir);
};

} // namespace tolvenar
