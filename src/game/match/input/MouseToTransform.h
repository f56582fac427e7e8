#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

class Camera;

/// Keeps its object at the mouse pointer, in front of a camera.
class MouseToTransform : public Component {
public:
    /// Gives way to the main camera once it is inactive.
    Ref<Camera> cam;

    void OnFrame() override;
};

} // namespace tolvenar
