/*
 * Runs the cookie's attacks as routines that keep its looks in step with its shots: a thrown chip
 * vanishes from the hand and grows back, and a burst empties the body until the cooldown is nearly
 * over. The dash goes from UseShift through a network call to ShiftMove on all machines. Throws
 * alternate through attackRight, which is flipped before the hand is looked up.
 */
#include "game/characters/variants/Choccy.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/characters/variants/ChoccyChip.h"
#include "game/items/triggers/TriggerBixel.h"

namespace tolvenar {
namespace {

constexpr float dashSpeed = 50, dashTime = 0.25f;
constexpr Vec3 burstSpot{0, 0, 0.61f};

// `part` is held by value, as the routine outlives the call. The lambda may refer to it, since
// this routine waits until Over is done.
Routine Scale(Ref<SceneObject> part, float from, float to, float time) {
    co_await Over(time, [&](float t) { part->SetLocalScale(Lerp(from, to, t)); });
}

} // namespace

void Choccy::DeclareCalls(Calls<Choccy>& calls) {
    calls.Inherit<Bixel>();
    calls.Add("ThrowBixelAfterAnim", &Choccy::ThrowBixelAfterAnim, From::Owner);
}

void Choccy::DressPools() { objectPools[CHIP_POOL].Remake(chipProjectiles[skinId]); }

Routine Choccy::ThrowBixel(Vec3 target) {
    throwSound->Play();
    anim->SetTrigger(attackRight ? StaticStrings::AttackRight : StaticStrings::AttackLeft);
    attackRight = !attackRight;
    // Noted now, as another throw may flip attackRight during the waits below. After a left throw
    // attackRight is true, which gives index 0, the left hand.
    const int hand = ThrowingHand();
    co_await WindUpAndThrow(target);

    anim->SetTrigger(hand == 0 ? "RechargeChipLeft" : "RechargeChipRight");
    co_await Seconds(0.15f);
    chipAmmo[hand]->SetActive(true);
    co_await Scale(chipAmmo[hand], 0, 1, 1);
}

void Choccy::ThrowBixelAfterAnim(Vec3 dir) {
    const SceneObject& chip =
        GetPooledObject(objectPools[CHIP_POOL], projectilePos->Position(), Quat::LookRotation(dir));
    chipAmmo[ThrowingHand()]->SetActive(false);
    if (const auto looks = chip.Get<ChoccyChip>()) looks->Set(attackRight ? 1 : 0);
}

Routine Choccy::ShotgunBixel() {
    constexpr float swellTime = 0.2f, wobbleTime = 0.1f, big = 1.25f, medium = 1.15f;
    const Ref<SceneObject> body = bodyParts.body;
    co_await Scale(body, 1, big, swellTime);

    // Put out of action during the 0.2 seconds of swelling, it deals no burst, but the body still
    // has to shrink back to its size.
    if (!IsOutOfAction()) {
        damage->object.SetParent(nullptr); // the burst stays where it went off
        damage->object.SetActive(true);
        ActivateTrigger(*damage);
        audioSources[A_SHOTGUN]->Play();
        explodeEffects[skinId]->Play();
    }
    chipBone->SetLocalScale(0);
    co_await Scale(body, big, 1, wobbleTime);
    co_await Scale(body, 1, medium, wobbleTime);
    co_await Scale(body, medium, 1, wobbleTime);

    // The volume has been live for the three wobbles, 0.3 seconds. It is switched off before it
    // returns to the body, ready for the next burst.
    DeactivateTrigger(*damage);
    damage->object.SetActive(false);
    damage->object.SetParent(object);
    damage->object.SetLocalPose({burstSpot});
    // The chips are back just before the burst can be used again.
    co_await Scale(chipBone, 0.01f, 1, cooldownTimes[ATTONE] - swellTime - 3 * wobbleTime - 0.1f);
}

void Choccy::UseShift() {
    PreShiftMove(MoveDirection());
    SetCooldown(SHIFT);
}

void Choccy::PreShiftMove(Vec3 dir) const {
    if (IsMine()) netView->Call("ShiftMove", To::All, dir);
}

void Choccy::ShiftMove(Vec3 dir) {
    FlipStyle(frontFlip, dashTime);
    dash->Play();
    // Without this, Steer would overwrite the dash with walking speed at the owner's next physics
    // step on plain ground.
    Start(rbMove->SetDisabled(dashTime));
    // With no flat direction there is nothing to normalize, so it dashes straight ahead.
    const Vec3 way = dir.Flat() == Vec3::zero ? object.Forward() : dir;
    rb->AddForce(way.Flat().Normalized() * dashSpeed, ForceMode::VelocityChange);
}

} // namespace tolvenar
