#pragma once

#include "game/items/projectiles/ImpactProjectile.h"

namespace tolvenar {

class RigidBody;

/// Thrown by one impulse, it stops at its first contact.
class ForceBixel : public ImpactProjectile {
public:
    float force = 20;
    bool usePosition = true; // the splash stays behind where it hit

    void EnableMe() override;
    void DisableMe() override;
    void OnCreate() override;

protected:
    void Triggered(Collider& other) override;
    /// Stops the body, and readies the splash.
    void Land();

    Ref<RigidBody> rb;
};

/// Flies the damage trigger beside it out and back; on the way back it hits again, and harder.
class Frisbee : public Component {
public:
    float speed = 70;
    float firstTimer = 1.5f; // seconds each way
    int damageIncrease = 1;

    /// Throws a copy that has just been taken from its pool.
    void Throw(Vec3 direction, SceneObject& from);
    void DisableMe();

    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<TriggerBixel> trigger;
    Ref<SceneObject> thrower;
    Vec3 initialDir, startPos;
    float timer = 0;
    bool completedThrow = false;
};

} // namespace tolvenar
