#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace tolvenar {

/// Where a rectangle lies within its parent. UI units have +x right and +y up; a canvas is at least 1920 x 1080 of
/// them.
struct Placement {
    Vec2 anchorMin{0, 0}, anchorMax{1, 1}; // shares of the parent
    Vec2 pivot{0.5, 0.5};                  // share of the own size; scaling and turning happen about it
    Vec2 position;                         // of the pivot, from its spot between the anchors
    Vec2 size;                             // added to the span of the anchors
};

namespace place {

inline constexpr Vec2 topLeft{0, 1}, top{0.5, 1}, topRight{1, 1}, left{0, 0.5}, center{0.5, 0.5}, right{1, 0.5},
    bottomLeft{0, 0}, bottom{0.5, 0}, bottomRight{1, 0};

/// A fixed size, pinned by its own `corner` to the same corner of the parent.
constexpr Placement At(Vec2 corner, Vec2 position, Vec2 size) { return {corner, corner, corner, position, size}; }
/// A fixed size in the middle of the parent, or wherever the parent's `Layout` puts it.
constexpr Placement Sized(Vec2 size) { return At(center, {}, size); }
/// The whole parent, less margins.
constexpr Placement Fill(float fromLeft, float fromTop, float fromRight, float fromBottom) {
    return {.position = {(fromLeft - fromRight) / 2, (fromBottom - fromTop) / 2},
            .size = {-fromLeft - fromRight, -fromTop - fromBottom}};
}
constexpr Placement Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
/// The parent's whole width less side margins, pinned to its `top`, `center` or `bottom`.
constexpr Placement Band(Vec2 edge, float y, float height, float margin = 0) {
    return {{0, edge.y}, {1, edge.y}, {0.5, edge.y}, {0, y}, {-2 * margin, height}};
}

} // namespace place

/// A rectangle along the axes.
struct Area {
    Vec2 min, max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2; }
    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Area Within(const Area& other) const;
};

/// A rectangle once it is laid out. Its own points run from (0, 0) at the bottom left to `size`, and map to screen
/// pixels, which also count from the bottom left.
struct UiFrame {
    Vec2 size;
    Vec2 origin, axis{1, 0}; // `axis` is where one unit along x leads; y is square to it

    Vec2 ToScreen(Vec2 p) const { return origin + axis * p.x + Vec2{-axis.y, axis.x} * p.y; }
    Vec2 ToLocal(Vec2 screenPoint) const;
    Vec2 Center() const { return ToScreen(size / 2); }
    /// Exact unless the rectangle is turned.
    Area OnScreen() const;
};

/// Gives an object below a canvas its rectangle; one without it shares its parent's. The object's local x scale and
/// its roll apply too, but not its local position.
class UiRect : public Component, public Placement {
public:
    explicit UiRect(const Placement& placement = {}) : Placement(placement) {}

    /// The rectangle that any object below a canvas has right now.
    static UiFrame FrameOf(const SceneObject& object);
    UiFrame Frame() const { return FrameOf(object); }
    UiFrame FrameWithin(const UiFrame& parent) const;

    /// The pivot, in screen pixels from the bottom left.
    Vec2 ScreenPosition() const;
    void SetScreenPosition(Vec2 pixel);
};

/// A new child of `parent` with a rectangle.
UiRect& AddRect(SceneObject& parent, std::string name, const Placement& placement = {});

} // namespace tolvenar
