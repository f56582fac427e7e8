#pragma once

#include "engine/scene/Component.h"
#include "net/client/NetworkListener.h"

namespace tolvenar {

class NetworkView;
class StateStream;

/// The base of the components that stream a pose from its owner, and ease every other machine's copy towards it.
/// Each adds itself to its view's stream.
class StateSynchroniser : public Component, public NetworkListener {
public:
    /// When absent, the view on the same object or the nearest above it.
    Ref<NetworkView> netView;

    virtual void OnSerializeState(StateStream& stream) = 0;
    /// Takes the present pose as the target. Enabling does so too, so move a revived body first.
    virtual void ResetTargets() = 0;

    void OnCreate() override;
    void OnEnable() override { ResetTargets(); }
    void OnFrame() override;
    void OnOwnerChanged() override;

protected:
    /// One frame on a copy that another machine owns.
    virtual void Follow() = 0;
    bool IsRemote() const;

    /// `rate` is the share of the way that is covered per second.
    static void EasePosition(SceneObject& moved, Vec3 target, float rate);
    static void EaseRotation(SceneObject& turned, Quat target, float rate);
};

} // namespace tolvenar
