#pragma once

#include "game/items/triggers/TriggerBixel.h"

namespace tolvenar {

class RigidBody;
class TrailRenderer;

/// A body that flies the way it was made to face, until its first contact.
class SantaMissile : public TriggerBixel {
public:
    float speed = 5;
    float lifeTime = 6; // seconds, for one that hits nothing
    Ref<TrailRenderer> trail;

    void Shoot(Vec3 dir);
    void EnableMe() override;
    void DisableMe() override;

protected:
    /// On every copy, once in a flight.
    virtual void Explode() = 0;

private:
    void Triggered(Collider& other) override;

    RoutineHandle expiry;
};

/// Leaves a burst where it hits.
class SantaBullet : public SantaMissile {
public:
    Template impact;

private:
    void Explode() override { Launch(impact, team, attackerViewId, mine, object.Position(), {}); }
};

} // namespace tolvenar
