/*
 * Counts a bomb's bounces, makes it larger and heavier after each, and finally swaps it for an
 * explosion. OnCollisionEnter clears `canScale` and Grow sets it again when done, so contacts
 * during the growth do not count. Both ways of going off meet in Explode, which `spent` limits to
 * a single run.
 */
#include "game/characters/variants/SugarBomb.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/characters/Character.h"
#include "game/items/triggers/TriggerBixel.h"

namespace tolvenar {
namespace {

constexpr int lastBounce = 3, damagePerBounce = 2;
constexpr float gravityPerBounce = 20;
constexpr float growTime = 0.25f; // seconds

} // namespace

void SugarBomb::ApplyGravity() const { object.Get<RigidBody>()->SetConstantForce(Vec3::down * gravity); }

void SugarBomb::OnCollisionEnter(const Collision&) {
    if (!std::exchange(canScale, false)) return;
    Log::Info("here");
    if (++count == lastBounce) return Explode(false);
    Start(Grow());
}

Routine SugarBomb::Grow() {
    gravity += gravityPerBounce;
    ApplyGravity();
    const Vec3 start = object.LocalScale();
    co_await Over(growTime, [&](float t) { object.SetLocalScale(start * (1 + t)); });
    canScale = true;
}

void SugarBomb::OnTriggerEnter(Collider& other) {
    if (other.object.Get<Character>()) Explode(mine);
}

void SugarBomb::Explode(bool armed) {
    if (std::exchange(spent, true)) return;
    TriggerBixel& blast = *explosion.Create(object.Position(), object.Rotation()).Get<TriggerBixel>();
    // Meeting a character after two bounces gives 2 * (2 + 1) = 6. The third bounce goes off
    // unarmed and leaves the damage as it was.
    if (armed) blast.damage = damagePerBounce * (count + 1);
    blast.LaunchOnce(blast.team, Health::environment, armed);
    object.Destroy();
}

} // namespace tolvenar
