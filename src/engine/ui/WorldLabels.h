#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tolvenar {

/// A bar in the scene. Each part is on an object of its own and hides on its own.
struct WorldBar {
    SceneObject& root;
    Image& frame;
    Image& fill;
    Text& label; // above the bar, empty at first
};

/// A bar that faces the camera; `width` is in world units.
WorldBar AddWorldBar(SceneObject& parent, Vec3 localPosition, float width, Color color = Color::green);
/// Outlined 3D text on a new child; `height` is that of a line, in world units.
Text& AddWorldText(SceneObject& parent, std::string text, Vec3 localPosition, float height, bool faceCamera = true);

} // namespace tolvenar
