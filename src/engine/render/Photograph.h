#pragma once

#include "engine/render/Atmosphere.h"
#include "engine/render/Picture.h"
#include "engine/scene/Template.h"

#include <optional>

namespace tolvenar {

/// How a model is photographed. The camera backs off until the model fills the picture.
struct Framing {
    int width = 256, height = 256;
    float yaw = 25;   // degrees round the model: 0 sees its face (+z), 180 its back
    float pitch = 12; // degrees from above
    float fieldOfView = 26;
    float zoom = 1;
    float aim = 0.5f; // the height that the camera looks at: 0 the feet, 1 the top
    /// With one the picture has its sky and light; without, a clear background and studio light.
    std::optional<Climate> climate;
    /// A fixed camera in place of the framing above, for a view of a map.
    std::optional<Pose> from;
};

/// A portrait or an icon of a template's meshes, taken when it is first shown.
Picture Photograph(const Template& model, const Framing& framing = {});
/// An object's meshes as they are now. Without a renderer the pixels are clear.
Pixels PhotographNow(SceneObject& model, const Framing& framing = {});

} // namespace tolvenar
