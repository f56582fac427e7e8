#pragma once

#include "game/characters/Health.h"
#include "game/world/secrets/Secret.h"

namespace tolvenar {

class Animator;
class NavAgent;
class RigidBody;
class SealBall;
class Yeti;

/// Follows its ball, and balances it once it has reached it. It belongs to whoever hit the ball last.
class Seal : public Component {
public:
    Ref<SealBall> ball;
    Ref<Animator> anim;
    Ref<NetworkView> netView;
    Ref<NavAgent> agent;
    int team = 0;      // the last hitter's
    bool used = false; // it has reached the plate

    static void DeclareCalls(Calls<Seal>& calls);

    void OnFrame() override;
    void OnTriggerStay(Collider& other) override;

private:
    Routine DestroyMe();

    Vec3 lastPosition;
};

/// Any attack knocks it away, and none hurts it.
class SealBall : public Health {
public:
    Ref<Seal> mySeal;
    Ref<SceneObject> sealPos; // the nose
    float amount = 8;         // a knock's impulse, for each unit from the hit to the middle

    static void DeclareCalls(Calls<SealBall>& calls);

    /// Not on the nose, nor only just knocked off it.
    bool CanBeCaught() const { return !object.Parent() && !flight; }
    void Release();

    void LoseHealth(int, Vec3 position, Vec3, int attacker) override;
    bool IsTargetable() const override { return false; }
    void ConnectedPlayerLoaded(Player joiner) override;
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    void Effect(Vec3 dir, int side);
    void ChildToSeal();

    Ref<RigidBody> rb;
    RoutineHandle flight;
};

/// The seal wakes the yeti by stepping on it.
class YetiPlate : public Secret {
public:
    Ref<Yeti> abominableSnowman;
    Ref<Seal> seal;
    Ref<SceneObject> flourish; // inactive until then

    static void DeclareCalls(Calls<YetiPlate>& calls);

private:
    void ConnectedPlayerLoaded(Player joiner) override;
    Routine Spawn(int team, Player player);
    void Activate();
    void Disable();

    bool solved = false;
};

} // namespace tolvenar
