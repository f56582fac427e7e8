/*
 * Runs three bombs that differ in what sets them off: contact for WarBomb, a timer begun by
 * Explode for TimedExplosion, and being disabled for StelfBomb. Each starts its explosion at its
 * own position, passing on its team and attacker, and then goes out of use through DisableMe,
 * which leaves the body kinematic until the next use.
 */
#include "game/items/projectiles/Bombs.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "game/items/triggers/TimedTriggers.h"

namespace tolvenar {
namespace {

/// Seconds after which a bomb that has met nothing is taken back.
constexpr float longestFlight = 10;

} // namespace

void WarBomb::OnCreate() { rb = object.Get<RigidBody>(); }

void WarBomb::EnableMe() {
    TriggerBixel::EnableMe();
    // Skips Triggered, so a bomb that runs out of time vanishes without a burst.
    After(longestFlight, [this] { DisableMe(); });
    if (!rb) return;
    // A flying bomb is moved by OnFrame, so physics must not move it too; the other types are left
    // to physics.
    rb->SetKinematic(type == Type::Flying);
    rb->SetVelocity({});
    if (type == Type::Force) rb->AddImpulse(object.Forward() * speed);
}

void WarBomb::DisableMe() {
    if (rb) rb->SetKinematic(true);
    TriggerBixel::DisableMe();
}

void WarBomb::OnFrame() {
    if (type == Type::Flying) object.Translate(Vec3::forward * (speed * Time::Delta()));
}

void WarBomb::Triggered(Collider& other) {
    // Otherwise the bomb could burst on its launcher as it leaves.
    if (toAvoid && other.object.IsWithin(*toAvoid)) return;
    if (explosion)
        explosion->ActivateAt(object.Position(), team, attackerViewId, mine);
    else if (explosion2)
        explosion2->ActivateAt(object.Position(), team, attackerViewId, mine);
    DisableMe();
}

void TimedExplosion::OnCreate() { rb = object.Get<RigidBody>(); }

void TimedExplosion::Explode() {
    rb->SetKinematic(false);
    rb->SetConstantForce(constForce);
    // Along the grenade's own axes: equal amounts of 20 throw it 45 degrees above its facing.
    rb->AddImpulse(object.Forward() * force + object.Up() * upAmount);
    After(explosionTimer, [this] {
        explosion->ActivateAt(object.Position(), team, attackerViewId, mine);
        DisableMe();
    });
}

void TimedExplosion::DisableMe() {
    rb->SetKinematic(true);
    rb->SetConstantForce({});
    TriggerBixel::DisableMe();
}

void StelfBomb::EnableMe() {
    TriggerBixel::EnableMe();
    if (bomb) bomb->SetTrigger("refuse");
    if (rb) {
        rb->SetKinematic(false);
        rb->SetVelocity({}); // a reused bomb lies where it is dropped
    }
    After(time, [this] { DisableMe(); });
}

void StelfBomb::DisableMe() {
    // The burst sits here so that the timer and an early end both cause it, unless the bomb was
    // snuffed.
    if (!IsSnuffed()) {
        Log::Info("EPLOIDING");
        explosion->ActivateAt(object.Position(), team, attackerViewId, mine);
    }
    if (rb) rb->SetKinematic(true);
    TriggerBixel::DisableMe();
}

} // namespace tolvenar
