/*
 * Walks ridden animals by swinging their feet, and plays out their attacks. UseItem stops the
 * running attack and starts the subclass's own, so an attack can break off at any wait and must
 * not build on the pose it finds. Poses are therefore worked out from rest values and a progress
 * from 0 to 1. What riding or attacking switched on is undone in DropVehicle, after the base class
 * has done its part.
 */
#include "game/vehicles/ground/WalkingMounts.h"

#include "engine/audio/AudioSource.h"
#include "game/characters/bixel/Bixel.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/items/triggers/StatusTriggers.h"
#include "game/items/triggers/TimedTriggers.h"

namespace tolvenar {
namespace {

constexpr float standingHeight = 1.5f;                                                     // times the sitting bear's
constexpr float throwTime = 0.25f, recoverTime = 0.5f, biteTime = 0.5f, sliceTime = 0.25f; // seconds
constexpr float raisedArm = 180, throwAngle = 90, biteAngle = 35, sliceAngle = 100;        // degrees
constexpr float sliceGrowth = 2;

} // namespace

void WalkingMount::UseItem(Vec3) {
    attack.Stop();
    attack = Start(Attack());
}

void WalkingMount::Drive() {
    if (IsRiderHere()) TurnToward(myBixel->object.Rotation(), lerpSpeed);
}

void WalkingMount::OnFrame() {
    Ride::OnFrame();
    if (IsMoving()) AnimateLegs();
}

// Both feet share legsTimer, which swings between 0 and 1; at a legSpeed of 3 a stroke takes a
// third of a second. An overshoot is kept: at 1.02 the direction flips, and the next frame counts
// down from there. Each flip is a footfall, heard only on the ground.
void WalkingMount::AnimateLegs() {
    rightFoot->SetPosition(Lerp(rightFootStart->Position(), rightFootEnd->Position(), legsTimer));
    leftFoot->SetPosition(Lerp(leftFootStart->Position(), leftFootEnd->Position(), legsTimer));
    legsTimer += (legsUp ? legSpeed : -legSpeed) * Time::Delta();
    if (legsUp ? legsTimer <= 1 : legsTimer >= 0) return;
    legsUp = !legsUp;
    rbMove->UpdateGrounded();
    if (rbMove->grounded) walk->Play();
}

void TeddyBear::EquipVehicle() {
    SetStanding(true);
    WalkingMount::EquipVehicle();
}

void TeddyBear::DropVehicle() {
    WalkingMount::DropVehicle();
    SetStanding(false);
}

// Calls must alternate, since the height is scaled from its present value: 2 becomes 3 and then 2
// again, but standing up twice would give 4.5. Moving by half the change, here 0.5, keeps the
// capsule's lower end where it was.
void TeddyBear::SetStanding(bool standing) const {
    SetAllActive({leftFoot, rightFoot, cosmeticThrowingSpear}, standing);
    SetAllActive({leftFootCosmetic, rightFootCosmetic, cosmeticSpear}, !standing);
    rightArm->SetLocalEuler({standing ? raisedArm : 0, 0, 0});
    CapsuleCollider& body = *object.Get<CapsuleCollider>();
    const float before = body.Height();
    body.SetHeight(standing ? before * standingHeight : before / standingHeight);
    object.Move(Vec3::up * ((body.Height() - before) / 2));
}

Routine TeddyBear::ThrowSpear() {
    throwSound->Play();
    cosmeticThrowingSpear->SetActive(false);
    myBixel->InstantiateProjectile(spear, spearSpot->Position(), object.Rotation());
    co_await Over(throwTime, [this](float t) { SwingArm(t); });
    co_await Over(recoverTime, [this](float t) { SwingArm(1 - t); });
    // The spear returns to the hand only if the bear is still ridden.
    cosmeticThrowingSpear->SetActive(occupied);
}

void TeddyBear::SwingArm(float swing) const {
    // A throw can outlast the ride, and must not raise the arm that SetStanding has lowered.
    if (occupied) rightArm->SetLocalEuler({raisedArm + throwAngle * swing, 0, 0});
}

void Dinosaur::OnCreate() {
    WalkingMount::OnCreate();
    upperStart = upperBite->LocalRotation();
    lowerStart = lowerBite->LocalRotation();
}

void Dinosaur::DropVehicle() {
    WalkingMount::DropVehicle();
    damage->Disarm();
}

Routine Dinosaur::Bite() {
    SetAllActive({upperBite, lowerBite}, true);
    myBixel->ActivateTrigger(*damage);
    // The bite is split in two so that the sound falls at half closure, 17.5 of the 35 degrees.
    co_await Over(biteTime / 2, [this](float t) { CloseJaws(t / 2); });
    sound->PlayUnlessPlaying();
    co_await Over(biteTime / 2, [this](float t) { CloseJaws((1 + t) / 2); });
    CloseJaws(0);
    SetAllActive({upperBite, lowerBite}, false);
    damage->Disarm();
}

void Dinosaur::CloseJaws(float share) const {
    const Quat closing = Quat::Euler(biteAngle * share, 0, 0);
    upperBite->SetLocalRotation(upperStart * closing);
    lowerBite->SetLocalRotation(lowerStart * closing);
}

void Nutcracker::OnCreate() {
    WalkingMount::OnCreate();
    swordRest = sword->LocalPose();
}

void Nutcracker::DropVehicle() {
    WalkingMount::DropVehicle();
    SetSharp(false);
}

Routine Nutcracker::SwordSlice() {
    slice->Play();
    SetSharp(true);
    co_await Over(sliceTime, [this](float t) { SwingSword(t); });
    co_await Over(sliceTime, [this](float t) { SwingSword(1 - t); });
    SetSharp(false);
}

void Nutcracker::SwingSword(float swing) const {
    // Rotation and scale both start from swordRest, so a slice that was cut short leaves nothing
    // behind in the next.
    sword->SetLocalRotation(swordRest.rotation * Quat::Euler(sliceAngle * swing, 0, 0));
    sword->SetLocalScale(swordRest.scale * Lerp(1, sliceGrowth, swing));
}

// Blunting does not touch myBixel, so it also works after the rider has left. The hits are cleared
// at each change, so every slice starts with none.
void Nutcracker::SetSharp(bool sharp) const {
    if (sharp)
        myBixel->ActivateTrigger(*damage);
    else
        damage->Disarm();
    if (!effect) return;
    effect->mine = sharp && IsRiderHere();
    effect->ClearHits();
}

Routine Squirrel::Attack() {
    Log::Info("Squirrel attack!!!!");
    // This makes the function a coroutine, which ends at once.
    co_return;
}

} // namespace tolvenar
