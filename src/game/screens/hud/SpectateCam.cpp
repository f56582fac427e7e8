/*
 * Turns the player's input into the flight of a detached camera. MakeSpectateCam gives it a
 * moving, colliding body; each frame then sets the angles and that body's velocity, unless the
 * match is over or paused.
 */
#include "game/screens/hud/SpectateCam.h"

#include "engine/physics/Physics.h"
#include "engine/platform/Cursor.h"
#include "game/match/Match.h"
#include "game/match/input/InputManager.h"

namespace tolvenar {

void SpectateCam::MakeSpectateCam() {
    object.SetParent(nullptr);
    rb->SetKinematic(false);
    box->SetEnabled(true);
}

void SpectateCam::OnStart() { Cursor::Lock(); }

void SpectateCam::OnFrame() {
    // Once the match is over the end screen flies the camera to the winners, and frees the cursor.
    if (Match::Get().InEndGameScreen()) return rb->SetKinematic(true);
    const Controls& input = *InputManager::instance->myInput;
    if (input.Froze())
        Cursor::Unlock();
    else
        Cursor::Lock();

    const Vec3 heading = (object.Forward() * input.forward + object.Right() * input.right).Normalized();
    const Vec3 velocity = heading * (goFast ? 2 * speed : speed);
    // The velocity above has already read goFast, so a shift counts from the next frame.
    if (input.shift) goFast = true;
    if (input.shiftUP) goFast = false;

    rb->SetKinematic(InputManager::instance->pause);
    // Input that arrives during a pause is dropped, so the view does not jump afterwards.
    if (rb->IsKinematic()) return;
    rotY += input.yRot;
    rotX -= input.xRot;
    object.SetEuler({rotX, rotY, 0});
    rb->SetVelocity(velocity);
}

} // namespace tolvenar
