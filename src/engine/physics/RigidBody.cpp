/*
 * Keeps a body's settings and velocities, and gathers the forces on it for the physics step. The
 * state of the simulation is in `motion`, which is made at the first enabling and kept through
 * later disabling. Changes that matter to a resting body end in `WakeUp`, which does nothing
 * unless the body is live.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/simulation/PhysicsWorld.h"

namespace tolvenar {

using namespace physics;

namespace {

// `AddForce` divides by the mass, so it must stay above zero.
constexpr float lightestMass = 1e-4f;

bool IsInstant(ForceMode mode) { return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange; }

bool IgnoresMass(ForceMode mode) { return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange; }

} // namespace

RigidBody::RigidBody(float mass, Freeze constraints) : mass(std::max(mass, lightestMass)), constraints(constraints) {}

RigidBody::~RigidBody() = default;

void RigidBody::SetMass(float value) { mass = std::max(value, lightestMass); }

void RigidBody::SetKinematic(bool value) {
    if (std::exchange(kinematic, value) == value) return;
    velocity = angularVelocity = force = angularAcceleration = {};
    // Before the first enabling there is no `motion` to restart.
    if (!IsLive()) return;
    PhysicsWorld& world = PhysicsWorld::Current();
    for (Proxy* proxy : motion->proxies) world.Invalidate(*proxy);
    world.Sleep(*motion);
    motion->Restart();
    WakeUp();
}

void RigidBody::SetUseGravity(bool value) {
    if (std::exchange(useGravity, value) != value) WakeUp();
}

void RigidBody::SetConstraints(Freeze value) {
    if (std::exchange(constraints, value) != value) WakeUp();
}

void RigidBody::SetConstantForce(Vec3 value) {
    if (std::exchange(constantForce, value) != value) WakeUp();
}

void RigidBody::SetVelocity(Vec3 value) {
    if (kinematic || !value.IsFinite()) return;
    // Set even if the velocity stays the same, when the body is not woken.
    if (motion) motion->driven = true;
    if (std::exchange(velocity, value) != value) WakeUp();
}

void RigidBody::SetAngularVelocity(Vec3 value) {
    if (!kinematic && value.IsFinite() && std::exchange(angularVelocity, value) != value) WakeUp();
}

void RigidBody::AddForce(Vec3 amount, ForceMode mode) {
    if (kinematic || amount == Vec3::zero || !amount.IsFinite()) return;
    if (IsInstant(mode)) {
        // An impulse of 6 on a mass of 2 adds 3 to the velocity. This works on a body that is not
        // live too, whereas a lasting force is then dropped.
        velocity += IgnoresMass(mode) ? amount : amount / mass;
    } else {
        // A push straight down on a sleeping, supported body would change nothing, so it is
        // ignored and the body sleeps on.
        const bool presses = amount.y < 0 && amount.Flat() == Vec3::zero;
        if (!IsLive() || (presses && IsSleeping() && motion->supported)) return;
        // Accelerations are stored as forces to share one sum: 3 on a mass of 2 counts as 6.
        force += IgnoresMass(mode) ? amount * mass : amount;
    }
    WakeUp();
}

void RigidBody::AddTorque(Vec3 amount, ForceMode mode) {
    if (kinematic || !IsLive() || amount == Vec3::zero || !amount.IsFinite()) return;
    // Converted at once, so that the sum holds angular accelerations, where `AddForce` sums
    // forces.
    const Vec3 change = IgnoresMass(mode) ? amount : motion->Spin(amount);
    (IsInstant(mode) ? angularVelocity : angularAcceleration) += change;
    WakeUp();
}

void RigidBody::AddExplosionForce(float amount, Vec3 center, float radius, float lift, ForceMode mode) {
    // Fades with the distance from the true centre; `lift` alters only the direction. At 4 units
    // with a radius of 10 the share is 0.6, and from 10 on it is 0, which `AddForce` ignores. A
    // radius of zero or less means full strength everywhere.
    const float share = radius > 0 ? Clamp01(1 - Distance(center, object.Position()) / radius) : 1;
    const Vec3 away = Direction(center - Vec3::up * lift, object.Position());
    AddForce((away == Vec3::zero ? Vec3::up : away) * (amount * share), mode);
}

bool RigidBody::IsSleeping() const { return !motion || !motion->IsAwake(); }

void RigidBody::WakeUp() {
    if (IsLive()) PhysicsWorld::Current().Wake(*motion);
}

void RigidBody::OnEnable() {
    // Must exist before the regrouping, in which colliders take its address.
    if (!motion) motion = std::make_unique<Motion>(*this);
    motion->Restart();
    RegroupColliders();
    WakeUp();
}

void RigidBody::OnDisable() {
    PhysicsWorld::Current().Sleep(*motion);
    RegroupColliders();
    velocity = angularVelocity = force = angularAcceleration = {};
}

void RigidBody::OnMoved() {
    // Showing an interpolated pose also moves the object, and must not wake the body.
    if (!kinematic && !motion->showing) WakeUp();
}

void RigidBody::RegroupColliders() {
    // Disabled objects too: when a whole branch is switched off, the body may hear of it before its colliders.
    for (const auto& collider : object.GetAllInChildren<Collider>(Search::All))
        if (collider->IsLive()) collider->OnReparented();
}

} // namespace tolvenar
