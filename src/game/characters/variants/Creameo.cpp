/*
 * Runs a character whose attacks and roll share the flags `casting`, `rolling` and `lookForward`.
 * The roll and the frisbee's release go out as network calls, while steering, cooldowns and the
 * direction of the throw are left to the owner. Both attacks end a roll first; StopShiftMove does
 * nothing when he isn't rolling, so its callers needn't check.
 */
#include "game/characters/variants/Creameo.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/items/Item.h"
#include "game/items/projectiles/ThrownProjectiles.h"
#include "game/match/GameManager.h"

namespace tolvenar {

void Creameo::DeclareCalls(Calls<Creameo>& calls) {
    calls.Inherit<Bixel>();
    calls.Add("ThrowFrisbAfterAnim", &Creameo::ThrowFrisbAfterAnim, From::Owner);
    calls.Add("StopShiftMove", &Creameo::StopShiftMove, From::Owner);
}

void Creameo::DressPools() { objectPools[FRISBEE_POOL].Remake(frisbees[skinId]); }

void Creameo::ConnectedPlayerLoaded(Player joiner) {
    Bixel::ConnectedPlayerLoaded(joiner);
    // Someone who joins during a roll missed the call that began it, so it is sent again to him
    // alone.
    if (rolling) netView->Call("ShiftMove", joiner, Vec3::zero);
}

void Creameo::OnDestroy() {
    Bixel::OnDestroy();
    if (myBlast) myBlast->Destroy();
}

// The cream

bool Creameo::TryLeft() {
    if (!Bixel::TryLeft()) return false;
    if (rolling) netView->Call("StopShiftMove", To::All); // he has used an item
    return true;
}

void Creameo::AttackZero(Vec3) {
    StopShiftMove();
    Start(Barf());
}

Routine Creameo::Barf() {
    anim->SetTrigger("CreamShot");
    casting = lookForward = true;
    co_await Seconds(0.5f);

    if (!IsOutOfAction()) {
        // The pose is taken before the short wait below, so the splat lies where he spewed even if
        // he moves on.
        const Pose spot = object.WorldPose();
        barfs[skinId]->Play();
        barfSound->Play();
        barfSoundLiquid->Play();
        ActivateTrigger(*barfDamage);
        co_await Seconds(0.1f);
        DeactivateTrigger(*barfDamage);
        if (GameManager::instance->USEDECALS == "On" && rbMove->IsGrounded()) LeaveSplat(spot);
    }
    casting = false;
    lookForward = rolling;
    co_await Seconds(4);
    anim->SetTrigger("ReCreamed");
}

void Creameo::LeaveSplat(const Pose& spot) {
    if (!myBlast) myBlast = blasts[skinId].Create();
    myBlast->MoveTo(spot.position, spot.rotation);
    myBlast->Get<Animator>()->SetTrigger("Splat");
}

// The frisbee

void Creameo::AttackOne(Vec3 dir) {
    StopShiftMove();
    Start(ThrowFrisbee(dir));
}

Routine Creameo::ThrowFrisbee(Vec3 target) {
    anim->SetTrigger("ThrowBack");
    casting = true;
    throwSound->Play();
    co_await Seconds(13 / 60.f);
    // The wind-up of 13/60, about 0.22 seconds, is waited out on each machine that plays the
    // throw, but the owner alone works out the direction and sends it, so the frisbee flies alike
    // on all of them.
    if (IsMine() && !IsOutOfAction())
        netView->Call("ThrowFrisbAfterAnim", To::All, Direction(bodyParts.rightHand->Position(), AimPoint(target)));
    casting = false;
}

Routine Creameo::ThrowFrisbAfterAnim(Vec3 dir) {
    back->SetLocalScale(0);
    Frisbee& frisbee =
        *GetPooledObject(objectPools[FRISBEE_POOL], bodyParts.rightHand->Position(), Quat::LookRotation(dir))
             .Get<Frisbee>();
    frisbee.Throw(dir, object);
    // The wafer on his back stays at scale 0 for twice `firstTimer`, then grows back within a
    // second: with 0.5 it is whole again after 2 seconds.
    co_await Seconds(2 * frisbee.firstTimer);
    co_await Over(1, [this](float t) { back->SetLocalScale(t); });
}

// The roll

void Creameo::UseShift() {
    if (rolling)
        netView->Call("StopShiftMove", To::All);
    else
        netView->Call("ShiftMove", To::All, Vec3::zero);
}

void Creameo::ShiftMove(Vec3) {
    // A second call during a roll must stop here, or it would raise the speed again and save the
    // rolling material as `orig`.
    if (IsOutOfAction() || std::exchange(rolling, true)) return;
    lookForward = true;
    rollingSound->Play();
    anim->ResetTrigger("EndRoll");
    anim->SetTrigger("StartRoll");
    orig = std::exchange(mainCol->material, rollMat);
    if (IsMine()) rbMove->SetEnabled(false);
    rbMove->speed *= speedIncrease;
}

void Creameo::StopShiftMove() {
    if (!std::exchange(rolling, false)) return;
    lookForward = false;
    rollingSound->Stop();
    anim->ResetTrigger("StartRoll");
    anim->SetTrigger("EndRoll");
    mainCol->material = orig;
    rbMove->speed /= speedIncrease;
    if (!IsMine()) return;
    ResumeWalking();
    // The cooldown starts when the roll ends, not when it begins.
    SetCooldown(SHIFT);
    if (isBot) FreeBotsHeldMove(cooldownTimes[SHIFT]);
}

void Creameo::OnPhysicsStep() {
    Bixel::OnPhysicsStep();
    if (!IsMine()) return;
    rbMove->UpdateGrounded();
    // ShiftMove has switched `rbMove` off on the owner, so the roll sets the velocity itself,
    // along his facing.
    if (rolling && !disabled) rb->SetFlatVelocity(object.Forward() * (rbMove->speed * rbMove->tempSpeedFactor));
}

} // namespace tolvenar
