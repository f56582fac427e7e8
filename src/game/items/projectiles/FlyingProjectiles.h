#pragma once

#include "game/items/projectiles/ImpactProjectile.h"

namespace tolvenar {

class RigidBody;

/// Flies straight in short hops. The attacker's copy looks along each hop first, so nothing thin is passed through.
class FlyingBixel : public ImpactProjectile {
public:
    float speed = 20; // hops per second
    float intervalDistance = 5;
    int raycastIntervals = 30; // hops until it ends
    bool penetrating = false;

    void EnableMe() override;

protected:
    void Triggered(Collider& other) override;

private:
    Routine Fly();
    void CheckShootCast(const Ray& hop);
};

/// Flies straight until it touches something or is out of range.
class FlyingBixelTrigger : public ImpactProjectile {
public:
    float speed = 20, range = 150;

    void EnableMe() override;
    void OnFrame() override;

protected:
    void Triggered(Collider& other) override;

private:
    Vec3 startPos;
};

/// A body that keeps flying forward; its launcher or a timer ends it.
class ShotGunBullet : public TriggerBixel {
public:
    float speed = 40;
    bool destroy = false; // ends at its first contact

    void DisableMe() override;
    void OnCreate() override;
    void OnFrame() override;

private:
    void Triggered(Collider& other) override;

    Ref<RigidBody> rb;
};

/// Steers a projectile's body at a target until it is close, and straight on from there.
class LockOn : public Component {
public:
    Ref<SceneObject> lockedTo;
    float speed = 80, maxDistance = 7.5f;

    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<RigidBody> rb;
};

} // namespace tolvenar
