/*
 * Tests the ground with a ray on every machine and steers the body on the owner's alone. The ray's
 * length comes from the capsule and the object's scale, and its result feeds `grounded` and
 * `onIce`, which decide whether input sets the velocity outright or merely pushes. Jumps are
 * impulses on the owner's body, while their sound goes to all machines through PlayJump.
 */
#include "game/characters/movement/RigidbodyMovement.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "game/Layers.h"
#include "game/match/input/InputManager.h"
#include "net/client/NetworkView.h"

namespace tolvenar {
namespace {

constexpr float groundMargin = 0.5f;
constexpr float footSlack = 0.1f;
constexpr float iceTolerance = 1.5f; // times the walking speed
constexpr float sideLeap = 10;       // times the jump
constexpr float flightImpulse = 200;

} // namespace

void RigidbodyMovement::DeclareCalls(Calls<RigidbodyMovement>& calls) {
    calls.Add("PlayJump", &RigidbodyMovement::PlayJump, From::Owner);
}

void RigidbodyMovement::OnCreate() {
    rb = object.Get<RigidBody>();
    netView = object.Get<NetworkView>();
    if (InputManager::instance) myInput = InputManager::instance->myInput;
}

void RigidbodyMovement::OnEnable() {
    if (canJump) groundDistance = FootDistance(1) + object.LocalScale().y * footSlack;
}

// Replaces the length that OnEnable set. With a capsule of height 2, centre 0.5 up and scale 2,
// OnEnable gives 2 + 0.5 + 0.2 = 2.7; this gives 2 + 1 = 3 for the owner and 3.1 elsewhere.
void RigidbodyMovement::OnStart() {
    if (canJump) groundDistance = FootDistance(object.LocalScale().y) + (netView->IsMine() ? 0 : footSlack);
}

// The qualified calls bypass overrides, so a change of scale does not refill the jumps of a
// RigidbodyMultiJump.
void RigidbodyMovement::UpdateGroundDistance() {
    if (netView->IsMine())
        RigidbodyMovement::OnEnable();
    else
        RigidbodyMovement::OnStart();
}

float RigidbodyMovement::FootDistance(float centerScale) const {
    const auto capsule = object.Get<CapsuleCollider>();
    return capsule->Height() * object.LocalScale().y / 2 + std::abs(capsule->Center().y) * centerScale;
}

RaycastHit RigidbodyMovement::FindGround(float margin) const {
    const float reach = groundDistance + margin;
    const RaycastHit hit = Physics::Raycast(object.Position(), Vec3::down, reach, layers::ground);
    if (hit || object.GetLayer() != layers::Santa) return hit;
    // He wades where Bixels sink.
    return Physics::Raycast(object.Position(), Vec3::down, reach, {layers::HitSantaOnly}, Triggers::Ignore);
}

bool RigidbodyMovement::IsGrounded() {
    const RaycastHit hit = FindGround(groundMargin);
    // Kept when the ray misses, so whoever leaves the ice goes on drifting in the air until other
    // ground is found.
    if (hit) onIce = hit.collider->object.GetLayer() == layers::Ice;
    isGrounded = static_cast<bool>(hit);
    return isGrounded;
}

void RigidbodyMovement::UpdateGrounded() {
    if (!IsEnabled()) grounded = IsGrounded();
}

void RigidbodyMovement::OnPhysicsStep() {
    // The flag flips at each step and the ray is cast when it was false: on the first step, then
    // on every second one. In between, `grounded` holds the last result.
    if (canJump && !std::exchange(checkGroundedThisFrame, !checkGroundedThisFrame)) grounded = IsGrounded();
    if (TakesInput()) Steer();
}

void RigidbodyMovement::OnFrame() {
    // Not in the physics step, which some frames do not have and others have twice.
    if (isItem && canJump && TakesInput() && myInput->jump) Jump();
}

bool RigidbodyMovement::TakesInput() const { return !disabled && netView->IsMine(); }

void RigidbodyMovement::Steer() {
    const Vec3 direction = object.Forward() * myInput->forward + object.Right() * myInput->right;
    if (grounded && onIce)
        Drift(direction, iceSpeed, iceTolerance);
    else if (!grounded && (onIce || (restrictedJumping && canJump)))
        Drift(direction, airSpeed, 1);
    else
        rb->SetFlatVelocity(direction.Normalized() * GetSpeed());
}

void RigidbodyMovement::Drift(Vec3 direction, float force, float tolerance) {
    rb->AddForce(direction * (force * Time::physicsStep));
    const Vec3 flat = rb->Velocity().Flat();
    // At walking speed 10 and tolerance 1.5, a drift may reach 15; beyond that it is cut to 10,
    // not to 15.
    if (flat.Length() > GetSpeed() * tolerance) rb->SetFlatVelocity(flat.Normalized() * GetSpeed());
}

Routine RigidbodyMovement::SetDisabled(float time) {
    disabled = true;
    co_await Seconds(time);
    disabled = false;
}

bool RigidbodyMovement::Jump() {
    if (grounded && netView->IsMine()) PushOff();
    return grounded;
}

bool RigidbodyMovement::Jump(float xAxis, float yAxis) {
    // Heading forward wins over sideways, and sideways over back. The qualified call leaves out an
    // override's air jumps.
    if (yAxis > 0 || (xAxis == 0 && yAxis == 0)) return RigidbodyMovement::Jump();
    const Vec3 direction = xAxis != 0 ? object.Right() * Sign(xAxis) : -object.Forward();
    // Purely horizontal: a jumpHeight of 5 gives an impulse of 50, with no lift.
    if (grounded && netView->IsMine()) rb->AddImpulse(direction * (jumpHeight * sideLeap));
    return grounded;
}

void RigidbodyMovement::PushOff() {
    rb->AddImpulse(Vec3::up * jumpHeight);
    netView->Call("PlayJump", To::All);
}

void RigidbodyMovement::PlayJump() {
    if (jump) jump->Play();
}

void RigidbodyMovement::Fly() { rb->AddImpulse(Vec3::up * flightImpulse); }

} // namespace tolvenar
