/*
 * Streams the pose of a scene object and eases copies towards the last one received, while the
 * base class decides when to follow.
 */
#include "game/match/sync/TransformSync.h"

#include "net/client/StateStream.h"

namespace tolvenar {
namespace {

// Shares of the way per second.
constexpr float positionRate = 10, rotationRate = 15, turretRate = 5;
constexpr float closeEnough = 0.01f;

} // namespace

void TransformSync::OnSerializeState(StateStream& stream) {
    stream.Sync(toSync->Position(), syncEndPosition);
    stream.Sync(toSync->Rotation(), syncEndRot);
}

void TransformSync::ResetTargets() {
    syncEndPosition = toSync->Position();
    syncEndRot = toSync->Rotation();
}

void TransformSync::Follow() {
    // Within 0.01 of the target the position is left as it is, while the rotation is eased every
    // frame.
    if (Distance(toSync->Position(), syncEndPosition) > closeEnough)
        EasePosition(*toSync, syncEndPosition, positionRate);
    EaseRotation(*toSync, syncEndRot, rotationRate);
}

void RotationSync::OnSerializeState(StateStream& stream) { stream.Sync(toSync->Rotation(), syncEndRot); }

// Eases at a third of the rate that TransformSync uses for rotation, 5 against 15, so a copy turns
// more softly.
void RotationSync::Follow() { EaseRotation(*toSync, syncEndRot, turretRate); }

Vec3 StreamSyncExtensions::RealSync(StateStream& stream, Vec3 value) {
    stream.Sync(value);
    return value;
}

} // namespace tolvenar
