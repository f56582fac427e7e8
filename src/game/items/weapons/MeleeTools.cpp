/*
 * Runs the held tools that hurt on contact: a use arms a damage trigger, shows the blow, and
 * disarms the trigger when its time is up. The slicing tools time this with a delayed call, while
 * the drum sticks and the paddle's ball are moved by routines along one out-and-back curve.
 * Dropping a tool disarms it first, so that a blow cut short does not go on hurting.
 */
#include "game/items/weapons/MeleeTools.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/characters/bixel/Bixel.h"
#include "game/items/triggers/TriggerBixel.h"

namespace tolvenar {
namespace {

constexpr float strokeTime = 0.5f; // seconds, out and back

/// From 0 up to 1 and down again.
float OutAndBack(float t) { return 1 - std::abs(2 * t - 1); }

} // namespace

void SlicingTool::UseItem(Vec3) {
    sound->Play();
    flourish->SetTrigger("Slice");
    ArmForHolder(*trigger);
    ShowSlicing(true);
    // A use during a slice starts the time afresh; the earlier timer could otherwise disarm the
    // trigger too soon.
    slice.Stop();
    // Six points make 5 legs each way: at 0.05 seconds a leg that is 0.05 * 5 * 2 = 0.5 seconds,
    // at 0.1 a full second.
    slice = After(legTime * static_cast<float>(sliceRoute - 1) * 2, [this] { EndSlice(); });
}

void SlicingTool::EndSlice() {
    trigger->Disarm();
    ShowSlicing(false);
}

void SlicingTool::Drop() {
    slice.Stop();
    EndSlice();
    Item::Drop();
}

void HockeyStick::SetPosition() { HoldAt(*myBixel->itemRotator); }

void HockeyStick::ShowSlicing(bool slicing) { object.SetLocalEuler({slicing ? 15 : 0, 0, 0}); }

void LightSword::Equip(int id) {
    SlicingTool::Equip(id);
    saber->Play();
    unsheath->Play();
}

void LightSword::SetPosition() { HoldAt(*myBixel->rightHandItemPos, {}, {35, 0, 0}); }

void LightSword::Drop() {
    SlicingTool::Drop();
    saber->Stop();
}

void DrumSticks::SetPosition() { HoldAt(*myBixel->itemRotator); }

void DrumSticks::UseItem(Vec3) {
    // The flag is flipped and its old value picks the stick, so the first stroke is the left one.
    Start(std::exchange(right, !right) ? Stroke(rightStick, rightDamage) : Stroke(leftStick, leftDamage));
}

Routine DrumSticks::Stroke(Ref<SceneObject> stick, Ref<TriggerBixel> damage) {
    constexpr float strokeAngle = 100;
    sound->Play();
    ArmForHolder(*damage);
    co_await Over(strokeTime, [&](float t) { stick->SetLocalEuler({strokeAngle * OutAndBack(t), 0, 0}); });
    damage->Disarm();
}

void DrumSticks::Drop() {
    leftDamage->Disarm();
    rightDamage->Disarm();
    Item::Drop();
}

void Paddle::SetPosition() { HoldAt(*myBixel->rightHandItemPos); }

void Paddle::UseItem(Vec3) {
    sound->Play();
    shot.Stop();
    shot = Start(Shoot());
}

Routine Paddle::Shoot() {
    ArmForHolder(*ball);
    co_await Over(strokeTime, [this](float t) {
        // Both ends are read anew at each step, so the path follows a holder who moves.
        ball->object.SetPosition(Lerp(ballStart->Position(), ballEnd->Position(), OutAndBack(t)));
        elastic->points[1] = ball->object.LocalPosition();
    });
    ball->Disarm();
}

void Paddle::Drop() {
    ball->Disarm();
    Item::Drop();
}

} // namespace tolvenar
