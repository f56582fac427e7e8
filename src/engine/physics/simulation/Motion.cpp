/*
 * Turns forces into velocity and velocity into a pose for one body, and keeps that true pose apart
 * from the one its object shows. A step runs Accelerate, then Coast or the walker's move, then
 * Show with a blend of 1, and closes with Rests. AbsorbWrites takes the difference between the
 * object and what Show last left there for an outside move, so it has to run before a pose is used
 * or overwritten.
 */
#include "engine/physics/simulation/Motion.h"

#include "engine/physics/Physics.h"

namespace tolvenar::physics {
namespace {

constexpr float topSpeed = 600;
constexpr float topSpin = 30;     // radians per second
constexpr float restSpeed = 0.3f; // for both velocities
constexpr float timeToSleep = 0.4f;
/// A shorter write, such as a parent's carrying, shifts the motion in progress instead of cutting it off.
constexpr float longestNudge = 2;

} // namespace

// The inertia lies along the body's own axes and is for a mass of 1, so the impulse is turned into
// that frame, divided there and turned back.
Vec3 Motion::Spin(Vec3 impulse) {
    MeasureMass();
    const Quat turned = owner.object.Rotation();
    return turned * Unscale(turned.Inverse() * impulse, inertia * owner.mass);
}

void Motion::Restart() {
    TakePose();
    reshaped = true;
    supported = false;
}

void Motion::TakePose() {
    position = previousPosition = shownPosition = owner.object.Position();
    rotation = previousRotation = shownRotation = owner.object.Rotation();
}

void Motion::AbsorbWrites() {
    const Pose& written = owner.object.WorldPose();
    if (written.rotation != shownRotation) rotation = previousRotation = shownRotation = written.rotation;
    const Vec3 shift = written.position - std::exchange(shownPosition, written.position);
    // With `position` at 5, the shown one at 4.8 and the object now at 5.8, the shift is 1 and the
    // body goes on from 6.
    if (shift.LengthSquared() < longestNudge * longestNudge) {
        position += shift;
        previousPosition += shift;
    } else {
        position = previousPosition = written.position;
        supported = false;
    }
}

void Motion::Show(float blend) {
    AbsorbWrites();
    showing = true;
    owner.object.SetPosition(blend == 1 ? position : Lerp(previousPosition, position, blend));
    if (previousRotation != rotation || rotation != shownRotation)
        owner.object.SetRotation(Lerp(previousRotation, rotation, blend));
    showing = false;
    // Read back from the object, because a pose that comes back slightly altered would look like
    // an outside write to the next AbsorbWrites.
    shownPosition = owner.object.Position();
    shownRotation = owner.object.Rotation();
    if (blend == 1) rotation = shownRotation;
}

void Motion::MeasureMass() {
    if (!std::exchange(reshaped, false)) return;
    Bounds extent;
    const Pose frame{owner.object.Position(), owner.object.Rotation()};
    for (const Proxy* proxy : proxies) {
        if (proxy->collider->IsTrigger()) continue;
        const Shape shape = proxy->collider->WorldShape();
        for (const Vec3 axis : unitAxes) {
            for (const Vec3 direction : {frame.rotation * axis, frame.rotation * -axis})
                extent.Include(frame.ToLocal(shape.Support(direction) + direction * shape.radius));
        }
    }
    // Without solid colliders a unit cube stands in, with an inertia of 1/6 about each axis. The
    // minimum of 0.1 keeps a thin rod from an inertia near zero, by which Spin would divide.
    const Vec3 size = extent.IsEmpty() ? Vec3::one : Max(extent.Size(), Vec3::one * 0.1f), squared = size * size;
    centerOfMass = extent.IsEmpty() ? Vec3::zero : extent.Center();
    inertia = Vec3{squared.y + squared.z, squared.x + squared.z, squared.x + squared.y} / 12; // as a solid box
}

bool Motion::CanWalk() const {
    if (AngularFreedom().Flat() != Vec3::zero) return false;
    bool hasSolid = false;
    for (const Proxy* proxy : proxies) {
        if (proxy->group == Proxy::Trigger) continue;
        if (proxy->shape.kind != Shape::Kind::Round || proxy->collider->material.bounciness > 0) return false;
        hasSolid = true;
    }
    return hasSolid;
}

void Motion::Accelerate(float seconds) {
    walker = CanWalk();
    if (!walker) MeasureMass();
    previousPosition = position;
    previousRotation = rotation;

    const Vec3 force = std::exchange(owner.force, {}) + owner.constantForce;
    velocity += (force / owner.mass + (owner.useGravity ? Physics::gravity : Vec3::zero)) * seconds;
    // A drag of 2 over 0.02 s leaves 0.96 of the speed. The clamp ends heavy drag at a standstill,
    // where it would otherwise reverse the motion.
    velocity = ClampLength(velocity * LinearFreedom() * Clamp01(1 - owner.drag * seconds), topSpeed);
    angularVelocity += std::exchange(owner.angularAcceleration, {}) * seconds;
    angularVelocity =
        ClampLength(angularVelocity * AngularFreedom() * Clamp01(1 - owner.angularDrag * seconds), topSpin);
}

void Motion::Coast(float seconds) {
    position += velocity * seconds;
    if (angularVelocity == Vec3::zero) return;
    const Vec3 center = WorldCenter();
    rotation = (Quat::AngleAxis(Degrees(angularVelocity.Length() * seconds), angularVelocity) * rotation).Normalized();
    // The turn is about the center of mass, so the position shifts to put that point back, except
    // along frozen axes.
    position += (center - WorldCenter()) * LinearFreedom();
}

bool Motion::Rests(float seconds) {
    driven = false;
    // A walker can be pushed along without gaining velocity, so the distance covered counts too.
    const bool still = velocity.Length() < restSpeed && angularVelocity.Length() < restSpeed &&
                       Distance(previousPosition, position) < restSpeed * seconds;
    restTime = still ? restTime + seconds : 0;
    return restTime > timeToSleep;
}

} // namespace tolvenar::physics
