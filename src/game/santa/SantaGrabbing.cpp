/*
 * Finds a Bixel in the line of sight, reaches for it and tries to catch it. DetectBixels keeps the
 * detected Bixel and a timer, and UseRight sends HandGrab to all once that lock has settled.
 * LockOn then plays the reach, the catch window and the return on each machine, but the owner
 * alone judges the catch and sends EatBixel. MoveArm runs beside it, steered by bixelTarget,
 * returnHand and boneTimer, so LockOn has to change these together.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "game/Layers.h"
#include "game/characters/bixel/Bixel.h"
#include "game/match/input/Controls.h"
#include "game/match/input/MouseLook.h"
#include "game/santa/Santa.h"
#include "game/santa/kit/EatCircle.h"

namespace tolvenar {
namespace {

// In seconds.
constexpr float lockHold = 0.75f;   // before the next look
constexpr float lockSettle = 0.25f; // before a fresh lock can be used
constexpr float reachTime = 0.5f, returnTime = 0.25f;
constexpr float plainGrabTime = 3.5f;

// What the eat ring says on a miss.
constexpr std::string_view tooSoon = "Too soon!", tooLate = "Too late!", gotAway = "It got away!";

constexpr float escapeDistance = 52.5f;
constexpr float botCatchChance = 0.5f; // per frame

void PlayOne(const List<Ref<AudioSource>>& sounds) {
    if (!sounds.empty()) Random::Pick(sounds)->Play();
}

} // namespace

void Santa::DetectBixels() {
    detectionTimer += Time::Delta();
    if (detectedBixel && detectedBixel->IsOutOfAction()) SetDetected(nullptr);
    // At 20 looks a second the timer has to pass 0.05. It goes on counting while the move is
    // barred, though no look is taken.
    if (detectionTimer <= 1.f / static_cast<float>(detectFreq) || !CanUse(RIGHT)) return;

    const auto hit = Physics::Raycast(CameraPosition(), CameraForward(), reach, layer);
    const auto seen =
        hit && hit.collider->object.tag == StaticStrings::Bixel ? hit.collider->object.GetInParents<Bixel>() : nullptr;
    const Ref<Bixel> locked = seen && !seen->IsOutOfAction() ? seen : nullptr;
    // Looking on at the same Bixel keeps the lock ready: only a fresh lock has to settle.
    lockRenewed = locked && locked == detectedBixel;
    SetDetected(locked);
    // A find sets the timer to -0.75, so the next look comes about 0.8 s later and the lock
    // outlasts a brief slip of the aim.
    detectionTimer = detectedBixel ? -lockHold : 0;
}

bool Santa::CanSee(const Health& target) const {
    return !Physics::Linecast(CameraPosition(), target.object.Position(), layers::ground, Triggers::Ignore);
}

void Santa::SetDetected(Ref<Bixel> bixel) {
    // Switching the old outline off first keeps this right when the old and the new Bixel are the
    // same.
    if (detectedBixel) detectedBixel->outline->SetEnabled(false);
    detectedBixel = bixel;
    if (detectedBixel) detectedBixel->outline->SetEnabled(true);
    anim->SetBool(StaticStrings::CanGrab, static_cast<bool>(detectedBixel));
}

bool Santa::UseRight() {
    // A fresh lock starts at -0.75 and can be used above -0.5, a quarter of a second later. Once
    // the timer reaches 1, the lock has gone 1.75 s without a new look and is too old to use.
    const bool settled = lockRenewed || detectionTimer > lockSettle - lockHold;
    const bool locked = detectedBixel && settled && detectionTimer < 1;
    if (!locked) return false;
    netView->Call("HandGrab", To::All, detectedBixel->ViewId());
    return true;
}

bool Santa::SendPlainGrab(std::string_view call) const {
    if (grabCol->IsEnabled()) return false;
    netView->Call(call, To::All);
    return true;
}

void Santa::HandGrab(int viewId) {
    if (dead) return;
    if (!eatCircle) return OpenGrab();
    const auto target = NetworkView::Find<Bixel>(viewId);
    if (!target) return;
    if (IsLocalHuman()) eatCircle->SetTarget(target->object, cam);
    lockOn.Stop();
    lockOn = Start(LockOn(target));
}

void Santa::OpenGrab() {
    anim->SetTrigger("Grab");
    if (!IsMine() || !grabCol) return;
    grabCol->SetEnabled(true);
    // The timer of an earlier grab would otherwise close this one too soon.
    grabClosing.Stop();
    grabClosing = After(plainGrabTime, [this] { grabCol->SetEnabled(false); });
}

Routine Santa::LockOn(Ref<Bixel> target) {
    casting = true;
    target->outline->SetEnabled(false);
    if (forearmBone) startArmPos = forearmBone->Position();
    bixelTarget = target;
    returnHand = false;
    boneTimer = 0;

    bool failed = false, grabbed = false;
    std::string_view why;
    for (float elapsed = 0; elapsed < reachTime && !failed; elapsed += Time::Delta()) {
        // The target can vanish during a wait, so it is tested anew each frame. For bots and
        // copies that is the sole way to fail here, while the local human can also press too soon,
        // turn away or fall too far behind.
        why = !target ? gotAway : IsLocalHuman() ? LosesLock(*target, elapsed / reachTime) : "";
        failed = !why.empty();
        co_await NextFrame();
    }
    for (float elapsed = 0; elapsed < catchWindow && target && !failed && !grabbed; elapsed += Time::Delta()) {
        // A bot draws anew each frame, so three frames of the window already give it a chance of
        // 87.5 percent.
        const bool snaps = IsMine() && (isBot ? Random::Chance(botCatchChance) : myInput->attackRightDown);
        grabbed = snaps && !dead && target->IsEdible();
        if (grabbed) Catch(*target);
        co_await NextFrame();
    }
    if (!grabbed && IsMine()) FailGrab(failed ? why : tooLate);

    // The way back runs in the forearm's local space, because the Santa may walk or turn
    // meanwhile. The way out ran in world space, towards the Bixel.
    if (forearmBone) endArmPos = forearmBone->LocalPosition();
    bixelTarget = nullptr;
    returnHand = true;
    boneTimer = 0;
    mouseL->stopCharacterRot = false;
    co_await Seconds(returnTime);
    if (forearmBone) forearmBone->SetLocalPosition(startArmPosLocal);
    anim->SetBool(StaticStrings::CanGrab, false);
    casting = returnHand = false;
}

std::string_view Santa::LosesLock(const Bixel& target, float progress) const {
    const Vec3 position = target.object.Position();
    eatCircle->targetDis = Distance(object.Position(), position);
    // A quarter of the half-second reach is 0.125 s.
    if (progress <= 0.25f) return {}; // a moment's grace, so a double click does not spoil it
    if (myInput->attackRightDown) return tooSoon;
    return object.ToLocal(position).z < 0 || eatCircle->targetDis > escapeDistance ? gotAway : std::string_view{};
}

void Santa::Catch(const Bixel& target) {
    PlayOne(eatMoans);
    if (IsLocalHuman()) eatCircle->TurnOffCircle();
    anim->SetTrigger("Grab");
    anim->SetBool(StaticStrings::CanGrab, false);
    netView->Call("EatBixel", To::All, target.ViewId());
}

void Santa::FailGrab(std::string_view why) const {
    PlayOne(failMoans);
    if (IsLocalHuman()) eatCircle->Fail(why);
}

void Santa::MoveArm() {
    if (!forearmBone) return;
    if (returnHand) {
        boneTimer += Time::Delta() / returnTime;
        forearmBone->SetLocalPosition(Lerp(endArmPos, startArmPosLocal, boneTimer));
    } else if (bixelTarget) {
        // At this pace the whole way would take a second, so the arm is about halfway there when
        // the reach ends and the catch window opens.
        boneTimer += Time::Delta();
        forearmBone->SetPosition(Lerp(startArmPos, bixelTarget->object.Position(), boneTimer));
    }
}

} // namespace tolvenar
