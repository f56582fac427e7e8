#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

namespace physics {
struct Motion;
}

enum class ForceMode {
    Force,          // summed until the next step, and acts over it
    Acceleration,   // the same, whatever the mass
    Impulse,        // at once
    VelocityChange, // at once, whatever the mass
};

/// The world axes along and about which a body cannot move. Combine them with `|`.
enum class Freeze : unsigned {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    Position = PositionX | PositionY | PositionZ,
    Rotation = RotationX | RotationY | RotationZ,
    All = Position | Rotation,
};

constexpr Freeze operator|(Freeze a, Freeze b) {
    return static_cast<Freeze>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

/// Moves its object, together with the colliders on and below it that have no nearer body. Writing the object's
/// position or rotation teleports that alone. Between steps the object shows an interpolated pose.
///
/// A body whose solid colliders are all capsules or spheres, and whose x and z rotations are frozen, is a walker: it
/// slides along walls, follows slopes and low steps without taking off, and does not slip when it stands.
///
/// A body at rest sleeps and costs nothing. A zero velocity and a steady downward force do not wake it.
class RigidBody : public Component {
public:
    float drag = 0; // the share of the velocity that is lost per second
    float angularDrag = 0.05f;

    explicit RigidBody(float mass = 1, Freeze constraints = Freeze::None);
    ~RigidBody() override;

    float Mass() const { return mass; }
    void SetMass(float value);
    /// A kinematic body moves only with its object, and ignores forces and velocities.
    bool IsKinematic() const { return kinematic; }
    /// Going kinematic clears the velocities.
    void SetKinematic(bool value);
    bool UsesGravity() const { return useGravity; }
    void SetUseGravity(bool value);
    Freeze Constraints() const { return constraints; }
    void SetConstraints(Freeze value);
    /// A force that acts in every step, such as extra gravity: cheaper than adding it each time.
    void SetConstantForce(Vec3 value);
    Vec3 ConstantForce() const { return constantForce; }

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value);
    /// Keeps the vertical part.
    void SetFlatVelocity(Vec3 value) { SetVelocity(value.WithY(velocity.y)); }
    /// In radians per second.
    Vec3 AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(Vec3 value);

    void AddForce(Vec3 amount, ForceMode mode = ForceMode::Force);
    void AddImpulse(Vec3 amount) { AddForce(amount, ForceMode::Impulse); }
    void AddTorque(Vec3 amount, ForceMode mode = ForceMode::Force);
    /// Pushes away from `center`, fading to nothing at `radius`. `lift` lowers the centre to throw things upward.
    void AddExplosionForce(float amount, Vec3 center, float radius, float lift = 0, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

private:
    friend class Collider;
    friend struct physics::Motion;

    /// Lets the colliders on and below the object find their body anew.
    void RegroupColliders();

    float mass;
    Freeze constraints;
    bool kinematic = false, useGravity = true;
    Vec3 velocity, angularVelocity;
    Vec3 force, constantForce, angularAcceleration;
    std::unique_ptr<physics::Motion> motion; // from the first enabling on
};

} // namespace tolvenar
