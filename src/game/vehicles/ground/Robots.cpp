/*
 * Runs a mech's turning, walk animation and attacks. A punch arms a trigger and swells the left
 * fist, and the Punch routine disarms it once the fist has shrunk back. Dash takes the body over
 * from `rbMove` for a while and then returns it through UpdateWalker.
 */
#include "game/vehicles/ground/Robots.h"

#include "engine/animation/Animator.h"
#include "engine/render/effects/TrailRenderer.h"
#include "game/characters/bixel/Bixel.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/items/triggers/TimedTriggers.h"

namespace tolvenar {
namespace {

constexpr float swellTime = 0.75f; // seconds, each way
constexpr float swollenSize = 5;
constexpr float fireballHeadStart = 2;

} // namespace

void Robots::DeclareCalls(Calls<Robots>& calls) {
    calls.Inherit<Vehicle>();
    calls.Add("ShootFireBall", &Robots::ShootFireBall, From::Owner);
    calls.Add("Dash", &Robots::Dash, From::Owner);
}

void Robots::OnCreate() {
    Vehicle::OnCreate();
    anim = object.GetInChildren<Animator>();
    // The resting size is kept because ScaleFist always multiplies from it; scaling the current
    // size would compound from frame to frame.
    if (leftHand) fistScale = leftHand->LocalScale();
}

void Robots::EquipVehicle() {
    Vehicle::EquipVehicle();
    if (IsRiderHere()) animNetView->TakeOver();
}

void Robots::DropVehicle() {
    Vehicle::DropVehicle();
    anim->SetInt(StaticStrings::WALKING, 0);
    basicAttack->Disarm(); // or it would punch the mech, which is on no team now
}

void Robots::Drive() {
    if (!IsRiderHere()) return;
    TurnToward(myBixel->object.Rotation(), lerpSpeed);
    // A bot is judged by whether the mech moves, a human by the steering input.
    anim->SetInt(StaticStrings::WALKING, (myBixel->isBot ? IsMoving() : Steering() != Vec3::zero) ? 1 : 0);
}

void Robots::UseItem(Vec3) {
    PlaySound(primary);
    anim->SetTrigger("Attack1");
    if (IsRiderHere()) myBixel->ActivateTrigger(*basicAttack);
    // An earlier punch left running would disarm the new one too soon and fight it over the fist's
    // size.
    punch.Stop();
    punch = Start(Punch());
}

Routine Robots::Punch() {
    // Halfway through, at 0.5, the fist is 3 times its resting size, and 5 times at the end. With
    // the way back, the punch lasts 1.5 seconds.
    co_await Over(swellTime, [this](float t) { ScaleFist(t); });
    co_await Over(swellTime, [this](float t) { ScaleFist(1 - t); });
    basicAttack->Disarm();
}

void Robots::ScaleFist(float swelling) const {
    if (leftHand) leftHand->SetLocalScale(fistScale * Lerp(1, swollenSize, swelling));
}

void Robots::ShootFireBall(Vec3 dir) {
    if (myBixel) PlaySound(secondary);
    Launch(secondary, projectilePos->Position() + object.Forward() * fireballHeadStart, dir);
}

Routine Robots::Dash(Vec3 direction) {
    if (!myBixel) co_return;
    dashTrail->emitting = true;
    PlaySound(shift);
    // Switched off so that the walker doesn't work against the velocity set below.
    rbMove->SetEnabled(false);
    co_await Over(dashTimer, [=, this](float) {
        if (IsRiderHere()) rb->SetVelocity(direction * dashSpeed);
    });
    // The rider may have left during the dash, so the walker isn't simply switched back on here.
    UpdateWalker();
    dashTrail->emitting = false;
}

} // namespace tolvenar
