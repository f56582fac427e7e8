/*
 * Carries a Bixel through hanging on ledges and crawling in tight spaces. ReachForLedge works out
 * the hand and body points once and sends them to all, StartClimbing glides the body there, and
 * StopClimbing frees it, with the owner picking the flip and the push. LetGoOfLedge is the common
 * way out, also for hooks and for leaving play. Crawling lasts while crawlSpaces holds a volume,
 * and SetCrawling reshapes the collider to match.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "game/characters/bixel/Bixel.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/match/input/Controls.h"
#include "game/match/input/MouseLook.h"

#include <cmath>

namespace tolvenar {
namespace {

constexpr float handSpread = 0.3f; // of the ledge's length, to each side
constexpr float hangDepth = 2.1f;
constexpr float grabTime = 0.2f, letGoFlipTime = 0.5f;
constexpr float ghostTime = 0.2f; // without a collider, to get past the ledge's lip
constexpr float crawlRadius = 1, crawlDrop = 1;
constexpr float crawlCameraHeight = 1.5f; // low enough to see below the furniture

/// The box's longest side, as a vector in the world.
Vec3 LongestSide(const BoxCollider& box) {
    const Vec3 size = box.Size();
    if (size.x >= size.y && size.x >= size.z) return box.object.Right() * size.x;
    return size.y >= size.z ? box.object.Up() * size.y : box.object.Forward() * size.z;
}

} // namespace

void Bixel::ReachForLedge(Collider& volume) {
    const auto box = volume.object.Get<BoxCollider>();
    // The same ledge is not grabbed twice running while lastClimbTrigger still names it; ResetBody
    // clears that.
    if (!box || climbing || hooked || lastClimbTrigger == &volume.object) return;
    lastClimbTrigger = volume.object;
    // A longest side of 4 gives a spread of 1.2, so the hands hold 2.4 apart around the middle.
    const Vec3 middle = volume.object.Position(), spread = LongestSide(*box) * handSpread;
    netView->Call("StartClimbing", To::All, middle + Vec3::down * hangDepth, middle - spread, middle + spread);
}

void Bixel::StartClimbing(Vec3 bodyPoint, Vec3 pointA, Vec3 pointB) {
    if (IsOutOfAction()) return;
    ChangeStateOnInteractVehicle(false);
    ChangeEnableItem(false);
    leftHandClimbPos = pointB;
    rightHandClimbPos = pointA;
    handClimbRot = Quat::LookRotation(pointB - pointA) * Quat::Yaw(270);
    climbing = true;
    rbMove->SetEnabled(false);
    rb->SetKinematic(true);
    ledgeGrab = Start(GrabClimbSpot(bodyPoint));
}

Routine Bixel::GrabClimbSpot(Vec3 bodyPoint) {
    disabled = true;
    const Vec3 start = object.Position();
    co_await Over(grabTime, [&](float t) { object.SetPosition(Lerp(start, bodyPoint, t)); });
    disabled = false;
}

void Bixel::StopClimbing() {
    if (!climbing) return;
    // Comes before the line that sets disabled, since letting go clears it.
    LetGoOfLedge();
    ResumeWalking();
    disabled = true; // until the owner's "FlipStyle" says how it lets go
    Start(PassTheLip());
    if (IsMine()) PushOffLedge();
}

// Timed by the physics, which moves the body: timed by frames, a slow frame left the body a ghost for longer, in
// which it flew on into the wall above the ledge, and came back solid inside it.
Routine Bixel::PassTheLip() {
    mainCol->SetEnabled(false);
    // With a physics step of 0.02 this waits 10 steps.
    for (auto steps = std::lround(ghostTime / Time::physicsStep); steps > 0; --steps) co_await NextPhysicsStep();
    // If caught or parked in the meantime, the body must stay without its collider.
    mainCol->SetEnabled(!beingEaten && !disableDead);
}

void Bixel::LetGoOfLedge() {
    if (!std::exchange(climbing, false)) return;
    // A grab stopped short never reaches its own last line, so disabled is cleared here instead.
    ledgeGrab.Stop();
    disabled = false;
    ChangeStateOnInteractVehicle(true);
    if (heldItem) ChangeStateOnInteract(false);
    ChangeEnableItem(true);
    ResetHands();
    EnableCooldownUI();
}

void Bixel::PushOffLedge() {
    // With no direction held, the style stays noFlip and the push zero, so the Bixel just drops.
    // Forward and back win over sideways.
    Flip style = noFlip;
    Vec3 push;
    if (myInput->forward != 0) {
        style = myInput->forward > 0 ? frontFlip : backFlip;
        push = Vec3::up;
    } else if (myInput->right != 0) {
        // Fully right, the push is 1 sideways and 0.5 up before scaling, about 0.89 and 0.45
        // after, so it is as strong as a forward one.
        style = myInput->right < 0 ? rollLeft : rollRight;
        // Sideways to the Bixel itself, wherever on the map the ledge faces.
        push = (object.Right() * myInput->right + Vec3::up * 0.5f).Normalized();
    }
    rb->SetKinematic(false);
    netView->Call("FlipStyle", To::All, static_cast<int>(style), letGoFlipTime);
    rb->AddImpulse(push * rbMove->jumpHeight);
}

void Bixel::FlipStyle(int type, float flipTime) {
    LetGoOfLedge();
    ResumeWalking();
    disabled = false;
    // The type arrives as a plain number and indexes axes, so one out of range must stop here.
    if (type < frontFlip || type > rollRight) return;
    constexpr Vec3 axes[] = {Vec3::right, Vec3::forward, Vec3::left, Vec3::back};
    flip.Stop();
    flip = Start(Somersault(axes[type], type == frontFlip ? flipTime / 2 : flipTime));
}

Routine Bixel::Somersault(Vec3 axis, float time) {
    SceneObject& body = GetInnerBody();
    // Built from the level heading alone, so a flip that cuts off another does not start from its
    // tilt.
    const Quat upright = Quat::LookRotation((body.LocalRotation() * Vec3::forward).Flat());
    co_await Over(time, [&](float t) { body.SetLocalRotation(upright * Quat::AngleAxis(360 * t, axis)); });
}

void Bixel::EnterCrawlSpace(Collider& volume) {
    crawlSpaces.AddOnce(volume);
    if (!crawling) netView->Call("StartCrawling", To::All);
}

void Bixel::LeaveCrawlSpace(Collider& volume) {
    crawlSpaces.Remove(volume);
    if (crawling && crawlSpaces.empty()) netView->Call("StopCrawling", To::All);
}

void Bixel::EnableCooldownUI() const {
    if (!CanLightSlots()) return;
    for (const int slot : {ATTZERO, ATTONE, SPACE, SHIFT}) DimSlot(slot, !IsFree(slot));
}

void Bixel::SetCrawling(bool value) {
    // The centre below is shifted relative to where it is, so a repeated call must end here, or
    // the collider would creep down or up.
    if (std::exchange(crawling, value) == value) return;
    for (const int slot : {ATTZERO, ATTONE, SHIFT}) DimSlot(slot, true);
    EnableCooldownUI();
    mainCol->SetRadius(crawling ? crawlRadius : colRad);
    mainCol->SetCenter(mainCol->Center() + Vec3::up * (crawling ? -crawlDrop : crawlDrop));
    mainCol->SetAxis(crawling ? CapsuleCollider::Axis::Z : CapsuleCollider::Axis::Y);
    anim->SetInt(StaticStrings::WALKING, crawling ? 2 : 1);
    if (!IsMine()) return;
    cameraPoint->SetLocalPosition(crawling ? thirdCamPointSpot.WithY(crawlCameraHeight) : thirdCamPointSpot);
    pitchChange.Stop();
    pitchChange = mouseL->Start(crawling ? mouseL->SetCrawling() : mouseL->StopCrawling());
}

} // namespace tolvenar
