#pragma once

#include "engine/ui/UiRect.h"

namespace tolvenar {

/// The root of a tree of UI that covers the window. Later children are drawn over earlier ones.
class Canvas : public Component {
public:
    /// The window is scaled so that this always fits; a window of another shape shows more along one axis.
    static constexpr Vec2 referenceSize{1920, 1080};

    int order = 0; // higher ones are drawn later

    static UiFrame WindowFrame();
    /// For a picture of that many pixels.
    static UiFrame FrameFor(int width, int height);
    /// The live ones, in drawing order.
    static List<Ref<Canvas>> All();

    void OnEnable() override;
    void OnDisable() override;
};

/// The root of a tree of images and texts that stands in the scene, centred on its object and scaled with it.
class WorldCanvas : public Component {
public:
    Vec2 size{200, 50};     // UI units
    float unit = 0.02f;     // world units to one UI unit
    bool faceCamera = true; // otherwise it is read looking along the object's +z
    float range = 220;      // not drawn from further away
    float mostOfView = 1;   // up close, it grows no taller than this share of the view

    static const List<Ref<WorldCanvas>>& All();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tolvenar
