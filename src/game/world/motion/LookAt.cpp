/*
 * Turns objects towards a target or the main camera, or against their own velocity.
 */
#include "game/world/motion/LookAt.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"

namespace tolvenar {

void CameraLookAt::OnFrame() {
    if (target) object.LookAt(target->Position());
}

void LookAtObject::OnAfterFrame() {
    if (!target) return;
    object.LookAt(target->Position());
    // LookAt has just set the rotation afresh, so dir does not add up from frame to frame.
    object.SetLocalEuler(object.LocalEuler() + dir);
}

void LookWhereMoving::OnStart() { rb = object.Get<RigidBody>(); }

void LookWhereMoving::OnFrame() { object.SetRotation(Quat::LookRotation(-rb->Velocity()) * Quat::Euler(0, 0, 90)); }

void LookAtCam::OnFrame() {
    constexpr int attempts = 3;
    constexpr float pause = 1; // seconds
    if (const auto camera = Camera::Main()) return object.LookAt(camera->object.Position());
    // The first two misses switch the component off for a second, and the third removes it.
    // Finding a camera does not reset the count.
    if (++count >= attempts) return Remove();
    SetEnabled(false);
    After(pause, [this] { SetEnabled(true); });
}

void LookAtCamera::OnFrame() {
    constexpr float reach = 10, leastLead = 3, turnRate = 15;
    const auto camera = Camera::Main();
    if (!camera) return;
    const Vec3 viewer = ClampLength(camera->object.Position(), reach);
    // An object at z = 5 turns only for a viewer beyond z = 8. The viewer was pulled to within 10
    // of the origin, so from z = 7 on the object never turns.
    if (object.Position().z + leastLead >= viewer.z) return;
    object.SetRotation(
        Lerp(object.Rotation(), Quat::LookRotation(viewer - object.Position()), Time::Delta() * turnRate));
}

} // namespace tolvenar
