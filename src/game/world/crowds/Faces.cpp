/*
 * Turns eyes toward a target and moves their lids, with FaceController starting the same routine
 * on each of its eyes. Lid poses are offsets from the closed pose, which OnCreate records, so it
 * must run before any lid moves.
 */
#include "game/world/crowds/Faces.h"

namespace tolvenar {
namespace {

constexpr float lookRate = 15;     // per second
constexpr float blinkInterval = 2; // seconds

} // namespace

void Eye::OnCreate() {
    // The upper lid stands for both: an eye has two lids or none.
    if (!upperEyelid) return;
    upperClosedRotation = upperEyelid->LocalRotation();
    lowerClosedRotation = lowerEyelid->LocalRotation();
}

void Eye::OnAfterFrame() {
    if (!eyeTarget) return;
    const Quat look = Quat::LookRotation(eyeTarget->Position() - object.Position());
    // The turn is blended without the offset, which would else add up from frame to frame.
    gaze = Lerp(gazeSet ? gaze : object.Rotation(), look, lookRate * Time::Delta());
    gazeSet = true;
    object.SetRotation(gaze * Quat::Euler(upperOpenRot));
}

Routine Eye::Blink() {
    co_await CloseEyes();
    co_await OpenEyes();
}

Routine Eye::MoveLids(Vec3 upper, Vec3 lower, float seconds) {
    if (!upperEyelid) co_return;
    // Starting from the present pose lets a move begin with the lids half open. The lambda may
    // refer to these locals because the coroutine keeps them alive until Over ends.
    const Quat upperStart = upperEyelid->LocalRotation(), lowerStart = lowerEyelid->LocalRotation();
    co_await Over(seconds, [&](float t) {
        upperEyelid->SetLocalRotation(Lerp(upperStart, upperClosedRotation * Quat::Euler(upper), t));
        lowerEyelid->SetLocalRotation(Lerp(lowerStart, lowerClosedRotation * Quat::Euler(lower), t));
    });
}

void FaceController::OpenEyes() {
    for (const auto& eye : eyes) Start(eye->OpenEyes());
}

void FaceController::Blink() {
    for (const auto& eye : eyes) Start(eye->Blink());
}

void FaceController::ChangeLookTarget(Ref<SceneObject> newTarget) {
    for (const auto& eye : eyes) eye->eyeTarget = newTarget;
}

void FaceController::OnFrame() {
    blinkTimer += Time::Delta();
    if (blinkTimer <= blinkInterval) return;
    blinkTimer = 0;
    Blink();
}

} // namespace tolvenar
