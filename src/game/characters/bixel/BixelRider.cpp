/*
 * Carries out what a ride or tool asks of a Bixel by setting its rigid body, pose sync, main
 * collider, camera and mouse look. Streaming has two switches: rbSync is enabled or not, and
 * SyncMove decides whether the steps go with it. The camera hangs either on a borrowed mount or in
 * cameraPoint, the pivot that also holds the look's pitch.
 */
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/Layers.h"
#include "game/characters/bixel/Bixel.h"
#include "game/match/input/MouseLook.h"
#include "game/match/sync/RigidbodyMovementSync.h"

namespace tolvenar {

void Bixel::HoldBody(bool held) { rb->SetKinematic(held); }

void Bixel::StandAt(Pose pose) {
    object.SetPosition(pose.position);
    // Only the body part turns; the object itself keeps its heading.
    bodyParts.body->SetRotation(pose.rotation);
}

void Bixel::SetPassenger(bool passenger) {
    rbSync->SetEnabled(!passenger);
    mainCol->SetTrigger(passenger);
    object.SetLayer(passenger ? layers::Projectile : layers::Bixel);
}

void Bixel::StreamPose(bool streams) { rbSync->SetEnabled(streams); }

void Bixel::StreamFromSeat() {
    rbSync->SetEnabled(true);
    rbSync->SyncMove(false);
}

// This does not enable rbSync, so a former passenger also needs SetPassenger(false) or
// StreamPose(true).
void Bixel::StreamOnFoot() {
    rbSync->SyncMove(true);
    rbSync->ResetTargets();
}

float Bixel::BodyRadius() const { return mainCol->Radius(); }

void Bixel::LendCamera(SceneObject& mount) { cam->object.SetParent(mount); }

void Bixel::KeepCameraOnMount() { cam->object.SetLocalPose({}); }

void Bixel::TakeBackCamera() {
    cam->object.SetParent(cameraPoint);
    cam->object.SetLocalPose({thirdCamSpot});
}

void Bixel::PlaceCameraPivot(float zoom, float drop) {
    // The drop is not zoomed: zoom 2 and drop 1 give twice thirdCamPointSpot, then 1 lower.
    cameraPoint->SetLocalPosition(thirdCamPointSpot * zoom + Vec3::down * drop);
}

Pose Bixel::CameraPose() const { return cam->object.WorldPose(); }

Vec3 Bixel::CameraSpot() const { return cam->object.LocalPosition(); }

void Bixel::MoveCamera(Pose world) { cam->object.MoveTo(world.position, world.rotation); }

void Bixel::ResetCamera(Vec3 spot) {
    cam->object.SetLocalPosition(spot);
    cam->object.SetLocalRotation({});
}

void Bixel::KeepHeading(bool kept) { mouseL->stopCharacterRot = kept; }

void Bixel::TurnLook(float degrees) { mouseL->Turn(degrees); }

void Bixel::FreezeLook(bool frozen) { mouseL->SetEnabled(!frozen); }

Quat Bixel::LookTilt() const { return cameraPoint->LocalRotation(); }

void Bixel::SetLookPitch(float degrees) { cameraPoint->SetLocalEuler({degrees, 0, 0}); }

} // namespace tolvenar
