#pragma once

#include "game/bots/creatures/guardians/JukingBot.h"

namespace tolvenar {

class NeutralTrigger;

/// A machine with a gun and a rocket launcher. It has a homing rocket ("FireLockOnRocket"), rains fire from the air
/// ("JUMPBOMBBOOM"), and blows up when it dies.
class MechaMouse : public JukingBot {
public:
    float gravity = 40;
    float rocketLauncherCd = 3; // see `IsDue`
    Ref<NeutralTrigger> myExplosion;
    Ref<SceneObject> rocketLauncher, machineGun;
    TriggerBixelPool machineGunBulletPool, rocketPool;
    TriggerBixelPool lockOnRocketPool; // of a `WarBomb` with a `LockOn`

    static void DeclareCalls(Calls<MechaMouse>& calls);

    void OnPhysicsStep() override { PressDown(gravity); }

private:
    Routine UseAttack(Attack& attack) override;
    void Die() override;

    Routine JumpBomb(Attack& attack);
    void LookAtEnemy() const;
    SceneObject& Fire(TriggerBixelPool& pool, const SceneObject& muzzle, float lead, Quat rot);
    void ShootBullet(Quat rot);
    void ShootRocket(Quat rot);
    void FireLockOnRocket(int enemyId, Quat rot);

    float rocketLauncherTimer = 0;
};

} // namespace tolvenar
