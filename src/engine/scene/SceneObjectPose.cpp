/*
 * Keeps an object's pose relative to its parent and derives the world pose from it when needed.
 * The setters all end in SetLocalPose, which marks the object and its descendants stale and tells
 * the live components that handle moves. Refresh later combines the parent's world pose with the
 * local one and clears the mark.
 */
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace tolvenar {

void SceneObject::Invalidate() {
    // Stopping here relies on the descendants of a stale object being stale as well. It also means
    // that several changes between two refreshes send OnMoved once.
    if (stale) return;
    stale = true;
    if (Handles(Step::Moved)) {
        for (const auto& component : components)
            if (component->live && component->Handles(Step::Moved)) component->OnMoved();
    }
    for (const auto& child : children)
        if (!child->stale) child->Invalidate();
}

void SceneObject::Refresh() const {
    world = parent ? parent->WorldPose().ToWorld(local) : local;
    stale = false;
}

void SceneObject::SetLocalPose(const Pose& pose) {
    if (pose == local) return;
    local = pose;
    Invalidate();
}

void SceneObject::SetLocalPosition(Vec3 position) { SetLocalPose({position, local.rotation, local.scale}); }

void SceneObject::SetLocalRotation(Quat rotation) {
    if (rotation != local.rotation) SetLocalPose({local.position, rotation.Normalized(), local.scale});
}

void SceneObject::SetLocalScale(Vec3 scale) { SetLocalPose({local.position, local.rotation, scale}); }

void SceneObject::SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->ToLocal(position) : position); }

void SceneObject::SetRotation(Quat rotation) {
    // World rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation : rotation);
}

void SceneObject::MoveTo(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = Quat::AngleAxis(degrees, axis);
    MoveTo(point + turn * (Position() - point), turn * Rotation());
}

void SceneObject::LookAlong(Vec3 direction, Vec3 up) {
    // A direction that normalizes to zero leaves the rotation as it was.
    if (direction.Normalized() != Vec3::zero) SetRotation(Quat::LookRotation(direction, up));
}

} // namespace tolvenar
