/*
 * Moves projectiles frame by frame. FlyingBixel runs a routine that casts along a hop and then
 * moves through it; a hit passes through damage and status to Triggered(). FlyingBixelTrigger
 * moves its object and ShotGunBullet its body, and both leave contacts to Triggered(). LockOn
 * turns its object towards a target and drives the body along that heading.
 */
#include "game/items/projectiles/FlyingProjectiles.h"

#include "engine/physics/Physics.h"
#include "game/Layers.h"
#include "game/characters/Health.h"
#include "game/items/triggers/StatusTriggers.h"

namespace tolvenar {

void FlyingBixel::EnableMe() {
    ImpactProjectile::EnableMe();
    Start(Fly());
}

// Progress is counted in hops: 20 a second, 5 units long, make 100 units a second. The object is
// held at the end of a hop until the next has been cast. If a frame of 0.1 s takes `flown` from 0
// to 2, the object stops at 5 units, hop two is cast and passed without a wait, and hop three is
// cast before the next frame.
Routine FlyingBixel::Fly() {
    const Ray path{object.Position(), object.Forward()};
    float flown = 0; // in hops
    for (int hop = 0; hop < raycastIntervals; ++hop) {
        if (mine) CheckShootCast({path.At(static_cast<float>(hop) * intervalDistance), path.direction});
        while (IsEnabled() && flown < static_cast<float>(hop + 1)) {
            co_await NextFrame();
            flown += Time::Delta() * speed;
            if (IsEnabled())
                object.SetPosition(path.At(std::min(flown, static_cast<float>(hop + 1)) * intervalDistance));
        }
        if (!IsEnabled()) co_return;
    }
    ShowEffects();
    DisableMe();
}

void FlyingBixel::CheckShootCast(const Ray& hop) {
    const auto hit = Physics::Raycast(hop.origin, hop.direction, intervalDistance, ~layers::passedByShots);
    if (!hit) return;
    // Teammates do not stop the other machines' copies, so they must not stop this one.
    if (const auto target = GetHealth(hit.collider->object); target && target->team == team) return;
    // Must come before Triggered(), which leaves the mark at the object's position.
    if (!penetrating) object.SetPosition(hit.point);
    DamageChecker(team, *hit.collider, attackerViewId, mine, damage, hit.point);
    if (const auto status = object.Get<TriggerEffect>()) status->OnTriggerEnter(*hit.collider); // it ends untouched
    Triggered(*hit.collider);
}

void FlyingBixel::Triggered(Collider&) {
    ShowEffects();
    PlaySound();
    if (!penetrating) DisableMe();
}

void FlyingBixelTrigger::EnableMe() {
    ImpactProjectile::EnableMe();
    startPos = object.Position();
}

void FlyingBixelTrigger::OnFrame() {
    if (Distance(startPos, object.Position()) <= range)
        return object.Translate(Vec3::forward * (speed * Time::Delta()));
    ShowEffects();
    DisableMe();
}

void FlyingBixelTrigger::Triggered(Collider&) {
    ShowEffects();
    PlaySound();
    DisableMe();
}

void ShotGunBullet::OnCreate() { rb = object.Get<RigidBody>(); }

void ShotGunBullet::OnFrame() {
    if (speed > 0) rb->SetVelocity(object.Forward() * speed);
}

void ShotGunBullet::DisableMe() {
    rb->SetVelocity({});
    TriggerBixel::DisableMe();
}

void ShotGunBullet::Triggered(Collider&) {
    if (destroy) DisableMe();
}

void LockOn::OnCreate() { rb = object.Get<RigidBody>(); }

void LockOn::OnFrame() {
    if (lockedTo) {
        object.LookAt(lockedTo->Position());
        // Tested after the turn, so the last heading is a fresh one.
        if (Distance(object.Position(), lockedTo->Position()) < maxDistance) lockedTo = nullptr;
    }
    rb->SetVelocity(object.Forward() * speed);
}

} // namespace tolvenar
