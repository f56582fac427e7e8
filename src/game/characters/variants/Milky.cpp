/*
 * Shoots, throws a bomb and dashes. During a dash `boosting` holds back the attacks, the jump and
 * the base's physics step, while Dash turns the body and the owner sets the velocity each frame.
 * Whether time, a released key, a vehicle or EndAbilities ends the dash, it goes through
 * StopShift, which undoes it once.
 */
#include "game/characters/variants/Milky.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/items/Item.h"
#include "game/items/projectiles/Bombs.h"
#include "game/match/input/Controls.h"

namespace tolvenar {
namespace {

constexpr float longestDash = 1;
constexpr float lean = 75, leanRate = 15; // degrees; per second
constexpr float bombReach = 3;

} // namespace

void Milky::DeclareCalls(Calls<Milky>& calls) {
    calls.Inherit<Bixel>();
    calls.Add("ShootGun", &Milky::ShootGun, From::Owner);
    calls.Add("StopShift", &Milky::StopShift, From::Owner);
}

void Milky::DressPools() { objectPools[MILK_POOL].Remake(milkShots[skinId]); }

void Milky::OnPhysicsStep() {
    if (!boosting) Bixel::OnPhysicsStep();
}

void Milky::OnFrame() {
    Bixel::OnFrame();
    if (!heldItem) RotateItem();
}

void Milky::OnAfterFrame() {
    if (!boosting) Bixel::OnAfterFrame();
    if (!climbing && !heldItem) bodyParts.leftHand->MoveTo(*leftHandPos);
}

bool Milky::TryRight() { return myInput->attackRightDown && !boosting && Bixel::TryRight(); }

void Milky::UseLeft() { SendAttack(ATTZERO, "ShootGun", GetHitPoint() - gun.shootPos->Position()); }

void Milky::ShootGun(Vec3 aim) {
    const Vec3 muzzle = gun.shootPos->Position();
    GetPooledObject(objectPools[MILK_POOL], muzzle, Quat::LookRotation(isBot ? aim - muzzle : aim));
    gun.pow->Play();
    gun.sound->Play();
}

Routine Milky::ThrowBomb() {
    bombThrowSound->Play();
    anim->SetTrigger(StaticStrings::AttackRight);
    co_await Seconds(0.15f);
    // He may have been put out of action during the wind-up, and then no bomb leaves his hand.
    if (IsOutOfAction()) co_return;
    const Vec3 from = bodyParts.rightHand->Position() + object.Forward() * bombReach;
    GetPooledObject(objectPools[BOMB_POOL], from, Quat::LookRotation(CameraForward())).Get<TimedExplosion>()->Explode();
}

void Milky::ShiftMove(Vec3) {
    if (!IsOutOfAction() && !std::exchange(boosting, true)) dash = Start(Dash());
}

Routine Milky::Dash() {
    if (IsMine()) rbMove->SetEnabled(false);
    audioSources[A_DASH]->Play();
    boostEffect->Play();
    SceneObject& body = GetInnerBody();
    for (float time = 0; time < longestDash && !inVehicle; time += Time::Delta()) {
        const Quat headFirst = cameraPoint->Rotation() * Quat::Euler(lean, 0, 0);
        // Each frame makes a share of the turn that remains: at 60 frames a second, 15 / 60 or a
        // quarter.
        body.SetRotation(Lerp(body.Rotation(), headFirst, Time::Delta() * leanRate));
        // With the default speed of 20 and the longest dash of 1 second, he covers about 20 units.
        if (IsMine()) rb->SetVelocity(CameraForward() * boostSpeed);
        if (IsLocalHuman() && myInput->shiftUP) netView->Call("StopShift", To::All);
        co_await NextFrame();
    }
    StopShift();
}

void Milky::StopShift() {
    // The key's call, the end of the loop and EndAbilities may all come for one dash; the first to
    // arrive does the work.
    if (!std::exchange(boosting, false)) return;
    dash.Stop();
    audioSources[A_DASH]->Stop();
    boostEffect->Stop();
    ResetMe();
    if (IsMine() && !inVehicle && !hooked) ResumeWalking();
}

} // namespace tolvenar
