#pragma once

#include "engine/math/Quat.h"

namespace tolvenar {

class SceneObject;

/// What a ride or a held tool may do to the one who rides or holds it: seat the body, lend the camera a place of its
/// own, and take over the look. Rides and tools go through this, and leave the rest of the character alone.
class Rider {
public:
    // The seat

    /// Physics leaves the body where the ride or the tool puts it, until let go.
    virtual void HoldBody(bool held) = 0;
    /// Stands the rider at `pose`, with the body turned to its rotation.
    virtual void StandAt(Pose pose) = 0;
    /// A passenger streams with the ride, and nothing bumps into him.
    virtual void SetPassenger(bool passenger) = 0;
    /// Whether the rider's own pose streams.
    virtual void StreamPose(bool streams) = 0;
    /// A rider whose seat moves on its own streams its pose, but not his steps.
    virtual void StreamFromSeat() = 0;
    /// On his feet again: his steps stream, from where he stands now.
    virtual void StreamOnFoot() = 0;
    /// How far the body reaches round its middle.
    virtual float BodyRadius() const = 0;

    // The camera

    /// Hangs the camera on `mount`, where the ride moves it.
    virtual void LendCamera(SceneObject& mount) = 0;
    /// Keeps the lent camera on its mount's own spot.
    virtual void KeepCameraOnMount() = 0;
    /// Back behind the rider, where it was.
    virtual void TakeBackCamera() = 0;
    /// Sets the camera's pivot `zoom` times as far out as on foot, and `drop` lower.
    virtual void PlaceCameraPivot(float zoom, float drop) = 0;
    virtual Pose CameraPose() const = 0;
    /// Where the camera sits in its pivot.
    virtual Vec3 CameraSpot() const = 0;
    virtual void MoveCamera(Pose world) = 0;
    /// Puts the camera back on `spot` in its pivot, looking along it.
    virtual void ResetCamera(Vec3 spot) = 0;

    // The look

    /// While kept, the mouse turns the camera alone and the ride keeps the body's heading.
    virtual void KeepHeading(bool kept) = 0;
    /// Turns the look by `degrees` about the vertical.
    virtual void TurnLook(float degrees) = 0;
    /// A frozen look takes no mouse at all.
    virtual void FreezeLook(bool frozen) = 0;
    /// The look's tilt, as the camera's pivot holds it.
    virtual Quat LookTilt() const = 0;
    virtual void SetLookPitch(float degrees) = 0;

protected:
    ~Rider() = default;
};

} // namespace tolvenar
