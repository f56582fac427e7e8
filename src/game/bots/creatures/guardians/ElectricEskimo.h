#pragma once

#include "game/bots/creatures/guardians/JukingBot.h"

namespace tolvenar {

/// Rises out of the ground, and fights with "ElectricBalls", an "ElectricBeam" and "SkyLightning".
class ElectricEskimo : public JukingBot {
public:
    Ref<SceneObject> eskimo; // the model: it rises, aims the beam and sends the balls
    TriggerBixelPool electricBallPool, lightningPool;
    Ref<SceneObject> lightningShock; // the beam's look and sound
    Ref<TriggerBixel> shockDamage;

    static void DeclareCalls(Calls<ElectricEskimo>& calls);

    void OnCreate() override;

private:
    Routine UseAttack(Attack& attack) override;
    void InteractWithFollowing(Vec3 toLook) override { HoldFacing(toLook); }

    Routine Rise();
    Routine Volley(Attack& attack);
    Routine Beam(Attack& attack);
    Routine CallLightning(Attack& attack);
    void ShootBall(Quat dir);
    void FireLightning(Vec3 pos);
};

} // namespace tolvenar
