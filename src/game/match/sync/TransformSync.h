#pragma once

#include "game/match/sync/StateSynchroniser.h"

namespace tolvenar {

/// Streams the position and rotation of `toSync`.
class TransformSync : public StateSynchroniser {
public:
    Ref<SceneObject> toSync = object;

    void OnSerializeState(StateStream& stream) override;
    void ResetTargets() override;

private:
    void Follow() override;

    Vec3 syncEndPosition;
    Quat syncEndRot;
};

/// Streams the rotation of `toSync`, such as a turret's.
class RotationSync : public StateSynchroniser {
public:
    Ref<SceneObject> toSync = object;

    void OnSerializeState(StateStream& stream) override;
    void ResetTargets() override { syncEndRot = toSync->Rotation(); }

private:
    void Follow() override;

    Quat syncEndRot;
};

namespace StreamSyncExtensions {

/// Sends `value` on the owner and returns it; elsewhere, returns what was received.
Vec3 RealSync(StateStream& stream, Vec3 value);

} // namespace StreamSyncExtensions
} // namespace tolvenar
