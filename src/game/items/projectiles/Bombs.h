#pragma once

#include "game/items/triggers/TriggerBixel.h"

namespace tolvenar {

class Animator;
class BixelBasicTrigger;
class NeutralTrigger;
class RigidBody;

/// A rocket, shell or bomb that goes off on contact.
class WarBomb : public TriggerBixel {
public:
    enum class Type { Flying, Force, None };

    Type type = Type::Flying;
    float speed = 80; // units per second when flying; the impulse when thrown by force
    Ref<NeutralTrigger> explosion;
    Ref<BixelBasicTrigger> explosion2; // instead, for a burst that spares the team
    Ref<SceneObject> toAvoid;          // the launcher's own body

    void EnableMe() override;
    void DisableMe() override;
    void OnCreate() override;
    void OnFrame() override;

private:
    void Triggered(Collider& other) override;

    Ref<RigidBody> rb;
};

/// A grenade: thrown in an arc, it goes off after a while.
class TimedExplosion : public TriggerBixel {
public:
    Ref<NeutralTrigger> explosion;
    float force = 20, upAmount = 20; // the throw's impulse
    float explosionTimer = 2;
    Vec3 constForce; // pulls on it while it flies, and is let go when it bursts

    /// Throws a copy that has just been taken from its pool.
    void Explode();
    void DisableMe() override;
    void OnCreate() override;

private:
    Ref<RigidBody> rb;
};

/// A bomb that is left lying, and goes off after a while, or as soon as anything ends it.
class StelfBomb : public TriggerBixel {
public:
    Ref<NeutralTrigger> explosion;
    Ref<Animator> bomb; // optional
    Ref<RigidBody> rb;  // optional
    float time = 2;

    void EnableMe() override;
    void DisableMe() override;
};

} // namespace tolvenar
