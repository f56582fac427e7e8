/*
 * Works out where a rectangle lies on screen by climbing to the canvas, or to an object without a
 * parent, and applying each placement on the way back down. Nothing is cached here, so every query
 * repeats the climb and runs the layouts it passes.
 */
#include "engine/ui/UiRect.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

#include <algorithm>

namespace tolvenar {
namespace {

UiFrame ParentFrame(const SceneObject& object) {
    const auto parent = object.Parent();
    if (!parent) return Canvas::WindowFrame();
    const UiFrame frame = UiRect::FrameOf(*parent);
    // A layout may move its children, so it runs before the caller reads the child's placement.
    // FrameOf returns at a Canvas without arranging it, which leaves that to this call.
    if (const auto layout = parent->Get<Layout>()) layout->Arrange();
    return frame;
}

Vec2 PivotWithin(const Placement& placement, Vec2 parentSize) {
    const Vec2 share = placement.anchorMin + (placement.anchorMax - placement.anchorMin) * placement.pivot;
    return parentSize * share + placement.position;
}

} // namespace

Area Area::Within(const Area& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Vec2 UiFrame::ToLocal(Vec2 screenPoint) const {
    // Undoes ToScreen. The axis carries the scale, hence the squared length: axis (2, 0) and
    // offset (10, 4) give (20, 8) / 4 = (5, 2). A zero axis yields (0, 0).
    const float squared = Dot(axis, axis);
    const Vec2 offset = screenPoint - origin;
    return squared > 0 ? Vec2{Dot(offset, axis), Dot(offset, Vec2{-axis.y, axis.x})} / squared : Vec2{};
}

Area UiFrame::OnScreen() const {
    const Vec2 half = size * (axis.Length() / 2);
    return {Center() - half, Center() + half};
}

UiFrame UiRect::FrameOf(const SceneObject& object) {
    if (object.Get<Canvas>()) return Canvas::WindowFrame();
    if (const auto layout = object.Get<Layout>()) layout->Arrange();
    const UiFrame parent = ParentFrame(object);
    const auto rect = object.Get<UiRect>();
    return rect ? rect->FrameWithin(parent) : parent;
}

UiFrame UiRect::FrameWithin(const UiFrame& parent) const {
    const Vec3 turned = object.LocalRotation() * Vec3::right * object.LocalScale().x;
    UiFrame frame{.size = parent.size * (anchorMax - anchorMin) + size,
                  .origin = parent.ToScreen(PivotWithin(*this, parent.size)),
                  .axis = parent.axis * turned.x + Vec2{-parent.axis.y, parent.axis.x} * turned.y};
    // Until here the origin is the pivot's pixel, so turning and scaling happen about it. With the
    // pivot at x = 300, a width of 100, pivot 0.5 and axis (2, 0), the corner lands at 200.
    frame.origin = frame.ToScreen(-frame.size * pivot);
    return frame;
}

Vec2 UiRect::ScreenPosition() const {
    const UiFrame parent = ParentFrame(object);
    return parent.ToScreen(PivotWithin(*this, parent.size));
}

void UiRect::SetScreenPosition(Vec2 pixel) {
    const UiFrame parent = ParentFrame(object);
    position += parent.ToLocal(pixel) - PivotWithin(*this, parent.size);
}

UiRect& AddRect(SceneObject& parent, std::string name, const Placement& placement) {
    return parent.AddChild(std::move(name)).Add<UiRect>(placement);
}

} // namespace tolvenar
