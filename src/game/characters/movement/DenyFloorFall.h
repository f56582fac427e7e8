#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

class NetworkView;

/// Puts an owned object that has fallen out of the map back above it.
class DenyFloorFall : public Component {
public:
    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<NetworkView> netView;
};

} // namespace tolvenar
