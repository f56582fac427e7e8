#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

#include <optional>

namespace tolvenar {

class NetworkView;
class RigidBody;
class RigidbodyMovement;

/// Puts an owned object that has fallen out of the map back above it, or, when it fell beside the map, where it last
/// stood.
class DenyFloorFall : public Component {
public:
    void OnCreate() override;
    void OnFrame() override;

private:
    bool HasFloorBelow(Vec3 from) const;

    Ref<NetworkView> netView;
    Ref<RigidBody> rb;
    Ref<RigidbodyMovement> walker;
    std::optional<Vec3> footing;
};

} // namespace tolvenar
