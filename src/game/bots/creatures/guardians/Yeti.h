#pragma once

#include "game/bots/creatures/AIBot.h"

namespace tolvenar {

/// Waits in a block of ice, its bar hidden. Once it has broken out it charges ("Swing") and bats snowballs ("Ball").
class Yeti : public AIBot {
public:
    static constexpr float breakOutTime = 6.5f, shatterTime = 3; // seconds from "Activate"

    float gravity = 40;
    Ref<BotTrigger> botTrigger; // its object is inactive until the yeti is free
    Ref<TriggerBixel> swingDamage;
    TriggerBixelPool snowballPool;
    Ref<SceneObject> snowballPos;
    Ref<SceneObject> ice;
    Ref<SceneObject> shatter; // activated as the ice goes

    static void DeclareCalls(Calls<Yeti>& calls);

    /// Wakes it without the break-out.
    void InstActivate();
    bool IsActivated() const { return activated; }
    bool IsTargetable() const override { return !dead && ui->IsActive(); }

    /// The plate answers for the rest.
    void ConnectedPlayerLoaded(Player joiner) override { TellOfEnemy(joiner); }
    void OnCreate() override;
    void OnPhysicsStep() override { PressDown(gravity); }

private:
    void PreAttack() override;
    Routine UseAttack(Attack& attack) override;
    void PostAttack(Attack& attack) override;
    void InteractWithFollowing(Vec3 toLook) override { HoldFacing(toLook); }

    Routine Activate();
    /// The end of the break-out: the bar, the senses and the fight.
    void BreakFree();
    Routine Swing();
    Routine ThrowSnowball();

    float startSpeed = 0;
    bool activated = false;
};

} // namespace tolvenar
