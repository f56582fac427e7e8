#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

#include <optional>

namespace tolvenar {

class NetworkView;
class RigidBody;
class RigidbodyMovement;

/// Puts an owned object that has fallen out of the map back above it, or, when it fell beside the map, where it last
/// stood, or on ground nearby if it could not stay there.
class DenyFloorFall : public Component {
public:
    /// Until it stands again, a fall out of the map brings it back above where it fell, within `water`, as for one in
    /// water whose every entry hurts: it falls in again, though it drifted out beside the water as it sank.
    void ReturnAboveUntilItStands(const Bounds& water) { returnAbove = water; }

    void OnCreate() override;
    void OnFrame() override;

private:
    /// Whether something that the object stands on lies within `depth` below `from`.
    bool HasFloorBelow(Vec3 from, float depth) const;

    Ref<NetworkView> netView;
    Ref<RigidBody> rb;
    Ref<RigidbodyMovement> walker;
    std::optional<Vec3> footing;
    bool putBack = false; // there, and it has not stood anywhere since
    std::optional<Bounds> returnAbove;
};

} // namespace tolvenar
