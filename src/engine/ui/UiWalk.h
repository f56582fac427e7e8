#pragma once

#include "engine/ui/Canvas.h"

namespace tolvenar {

/// An object's rectangle, with what it takes over from those above it.
struct UiNode {
    UiFrame frame;
    Area clip{{-1e9f, -1e9f}, {1e9f, 1e9f}}; // screen pixels
    Color tint;
};

using UiVisitor = std::function<void(SceneObject&, const UiNode&)>;

/// Lays out and visits `root` and the active objects below it, in drawing order. Hidden ones cost nothing.
void WalkUi(SceneObject& root, const UiNode& around, const UiVisitor& visit);
/// The same for every live canvas of the window.
void WalkCanvases(const UiVisitor& visit, const UiFrame& window = Canvas::WindowFrame());

} // namespace tolvenar
