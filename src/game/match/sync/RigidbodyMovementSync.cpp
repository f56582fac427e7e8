#include "game/match/sync/RigidbodyMovementSync.h"

#include "engine/physics/RigidBody.h"
#include "game/characters/BendChest.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "net/client/Network.h"
#include "net/client/StateStream.h"

namespace tolvenar {
namespace {

// Shares of the way per second.
constexpr float followRate = 10, aimRate = 15, partRate = 5;
constexpr float turnSpeed = 180; // degrees a second
constexpr float closeEnough = 0.1f;
/// A share of the way a second by which a copy that runs on its own closes a gap too small to catch up on.
constexpr float closeRate = 2;

/// Dead reckoning hardly closes a gap, so a copy that is further off than this eases in instead. One that stands
/// still has no lead to excuse a gap.
constexpr float mostDriftMoving = 3, mostDriftStanding = 0.5f;
constexpr float standingSpeed = 0.5f; // units a second
/// Faster than anything runs, rolls or is pushed; what went faster between two states was put there.
constexpr float mostLikelySpeed = 60; // units a second

/// How far ahead of the last state a copy runs, in seconds. Less than a frame, and it would fall behind for good.
float Lag() { return std::max(static_cast<float>(Network::Ping()) / 1000, Time::Delta()); }

} // namespace

void RigidbodyMovementSync::OnCreate() {
    StateSynchroniser::OnCreate();
    rbMove = object.Get<RigidbodyMovement>();
    rb = object.Get<RigidBody>();
}

void RigidbodyMovementSync::ResetTargets() {
    syncEndPosition = heardPosition = object.Position();
    heardAt = Time::Now();
    syncVelocity = {};
    syncEndRot = object.Rotation();
    if (cameraPoint) syncCamRot = cameraPoint->Rotation();
    catchingUp = false;
}

void RigidbodyMovementSync::SyncMove(bool state) {
    if (state && !syncMove) ResetTargets();
    syncMove = state;
}

void RigidbodyMovementSync::OnSerializeState(StateStream& stream) {
    if (!syncRotOnly) {
        stream.Sync(object.Position(), syncEndPosition);
        if (rbMove && rb) stream.Sync(stream.IsWriting() ? StatedVelocity() : Vec3(), syncVelocity);
    }
    stream.Sync(object.Rotation(), syncEndRot);
    if (cameraPoint) stream.Sync(cameraPoint->Rotation(), syncCamRot);
    if (stream.IsWriting() || !UsesDeadReckoning()) return;
    heardPosition = syncEndPosition;
    heardAt = Time::Now();
    CheckDrift();
}

Vec3 RigidbodyMovementSync::StatedVelocity() {
    const Vec3 velocity = rb->Velocity(), at = object.Position();
    const float elapsed = Time::Now() - lastStatedTime;
    const Vec3 moved = (at - lastStatedPosition).Flat();
    lastStatedTime = Time::Now();
    lastStatedPosition = at;
    if (elapsed <= 0 || elapsed > 1) return velocity;
    // A body that is given its velocity after the physics, as a glider's holder is, keeps it while a wall holds the
    // body back, and one that the physics pushes out of another goes without any; its copies would run on through the
    // wall, or trail it. The way that it went since the last state tells them better, unless it was put elsewhere.
    const Vec3 went = moved * (1 / elapsed), given = velocity.Flat();
    const bool apart = Distance(went, given) > std::max(0.5f * given.Length(), 1.f);
    const bool put = went.Length() > std::max(2 * given.Length(), mostLikelySpeed);
    return apart && !put ? went.WithY(velocity.y) : velocity;
}

void RigidbodyMovementSync::CheckDrift() {
    syncVelocity = syncVelocity.Flat();
    const Vec3 expected = syncEndPosition + syncVelocity * Lag();
    const float mostDrift = syncVelocity.Length() > standingSpeed ? mostDriftMoving : mostDriftStanding;
    if (Distance(object.Position().Flat(), expected.Flat()) > mostDrift) catchingUp = true;
    if (catchingUp) syncEndPosition = expected;
}

void RigidbodyMovementSync::Follow() {
    if (syncMove) SyncedMovement();
    SyncCamRot();
}

void RigidbodyMovementSync::SyncedMovement() {
    if (syncRotOnly) return;
    if (UsesDeadReckoning()) return catchingUp ? CatchUp() : DeadReckon();
    EasePosition(object, syncEndPosition, followRate);
    isMoving = true;
}

void RigidbodyMovementSync::DeadReckon() {
    const Vec3 from = object.Position();
    const Vec3 target = (syncEndPosition + syncVelocity * Lag()).WithY(from.y);
    Vec3 reached = MoveTowards(from, target, std::max(syncVelocity.Length(), SpeedFloor()) * Time::Delta());
    // Running on at the owner's speed, the copy would keep any gap that a late turn left, for as long as the owner goes
    // straight on, as across ice.
    const Vec3 due = heardPosition + syncVelocity * (Time::Now() - heardAt + Lag());
    reached = Lerp(reached, due.WithY(reached.y), closeRate * Time::Delta());
    // Until the next state, the copy runs on from where it now is; only its height eases.
    syncEndPosition = reached.WithY(syncEndPosition.y);
    object.SetPosition(Lerp(reached, syncEndPosition, followRate * Time::Delta()));
}

void RigidbodyMovementSync::CatchUp() {
    const Vec3 step = syncVelocity * Time::Delta();
    syncEndPosition += step;
    object.Move(step);
    EasePosition(object, syncEndPosition, followRate);
    catchingUp = Distance(object.Position().Flat(), syncEndPosition.Flat()) > closeEnough;
}

void RigidbodyMovementSync::SyncCamRot() {
    object.SetRotation(RotateTowards(object.Rotation(), syncEndRot, turnSpeed * Time::Delta()));
    if (cameraPoint) EaseRotation(*cameraPoint, syncCamRot, aimRate);
}

void RigidbodyMovementSync::OnAfterFrame() {
    if (chestBone && cameraPoint && IsRemote()) BendChest(*chestBone, *cameraPoint, rudolphChest);
}

void RigidbodyMovementSyncSpecific::OnSerializeState(StateStream& stream) {
    if (!syncRotOnly) stream.Sync(toPos->Position(), syncEnd);
    stream.Sync(toRot->Rotation(), syncEndR);
}

void RigidbodyMovementSyncSpecific::ResetTargets() {
    syncEnd = toPos->Position();
    syncEndR = toRot->Rotation();
}

void RigidbodyMovementSyncSpecific::SyncedMovement() {
    isMoving = !syncRotOnly && Distance(toPos->Position(), syncEnd) > closeEnough;
    if (isMoving) EasePosition(*toPos, syncEnd, partRate);
    EaseRotation(*toRot, syncEndR, partRate);
}

} // namespace tolvenar
