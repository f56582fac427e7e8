#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/physics/simulation/Proxy.h"

namespace tolvenar::physics {

/// An enabled rigid body as the simulation holds it. The true pose is here; the object shows it, or a blend of it.
struct Motion {
    RigidBody& owner;
    Vec3& velocity;
    Vec3& angularVelocity;
    std::vector<Proxy*> proxies;

    Vec3 position, previousPosition, shownPosition;
    Quat rotation, previousRotation, shownRotation;
    Vec3 centerOfMass, inertia = Vec3::one; // along the body's own axes, for a mass of 1
    bool reshaped = true;                   // those two are out of date

    int awakeIndex = -1;
    int solverIndex = -1;
    float restTime = 0;
    bool walker = false;
    bool supported = false; // something held it up in the last step
    bool showing = false;   // it is writing to its object
    bool driven = false;    // its velocity was set since the last step

    explicit Motion(RigidBody& owner)
        : owner(owner), velocity(owner.velocity), angularVelocity(owner.angularVelocity) {}

    bool IsAwake() const { return awakeIndex >= 0; }
    /// Really under way, and not merely waiting to fall asleep.
    bool IsMoving() const { return IsAwake() && restTime == 0; }
    /// 1 for each free axis, 0 for each frozen one.
    Vec3 LinearFreedom() const { return Freedom(static_cast<unsigned>(owner.constraints)); }
    Vec3 AngularFreedom() const { return Freedom(static_cast<unsigned>(owner.constraints) >> 3); }
    Vec3 WorldCenter() const { return position + rotation * centerOfMass; }
    /// The angular velocity that an angular impulse gives.
    Vec3 Spin(Vec3 impulse);

    /// Forgets all that it knew of its place and shape.
    void Restart();
    /// Goes on from where the object is.
    void TakePose();
    /// Takes over what others have written to the object since `Show`.
    void AbsorbWrites();
    void Show(float blend);
    /// Opens a step: turns gravity, forces and drag into velocity.
    void Accelerate(float seconds);
    /// Moves along the velocities, whatever is in the way.
    void Coast(float seconds);
    /// Closes a step. True when the body has been at rest long enough to sleep.
    bool Rests(float seconds);

private:
    static Vec3 Freedom(unsigned frozen) { return {~frozen & 1, ~frozen >> 1 & 1, ~frozen >> 2 & 1}; }
    void MeasureMass();
    bool CanWalk() const;
};

} // namespace tolvenar::physics
