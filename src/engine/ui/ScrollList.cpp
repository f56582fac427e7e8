/*
 * Scrolls by moving the content rectangle, whose y position is the offset itself. Dragging and
 * revealing an item both end in ScrollTo, which clamps and then refits the thumb, so `content`
 * must be set before either.
 */
#include "engine/ui/ScrollList.h"

#include "engine/ui/UiGroup.h"

#include <algorithm>

namespace tolvenar {

void ScrollList::ScrollTo(float offset) {
    const float shown = UiRect::FrameOf(object).size.y, length = content->Frame().size.y;
    content->position.y = Clamp(offset, 0, std::max(length - shown, 0.f));
    if (!thumb) return;
    thumb->object.SetActive(length > shown);
    if (length <= shown) return;
    // With length 1000, 250 shown and an offset of 500, the thumb spans 0.25 to 0.5 of its track.
    thumb->anchorMax.y = 1 - Offset() / length;
    thumb->anchorMin.y = thumb->anchorMax.y - shown / length;
}

void ScrollList::Reveal(const SceneObject& item) {
    constexpr float margin = 12; // leaves room for the outline of the selection
    const UiFrame view = UiRect::FrameOf(object);
    const Area area = UiRect::FrameOf(item).OnScreen();
    // How far the item, margin included, sticks out at the bottom and the top; negative means it
    // fits on that side.
    const float below = margin - view.ToLocal(area.min).y, above = view.ToLocal(area.max).y + margin - view.size.y;
    ScrollTo(Offset() + std::max(below, 0.f) - std::max(above, 0.f));
}

void ScrollList::OnDrag(const PointerEvent& pointer) {
    const UiFrame view = UiRect::FrameOf(object);
    ScrollTo(Offset() + view.ToLocal(view.origin + pointer.delta).y);
}

ScrollList& AddScrollList(SceneObject& parent, const Placement& placement) {
    SceneObject& view = AddRect(parent, "Scroll list", placement).object;
    view.Add<UiGroup>().clip = true;
    auto& list = view.Add<ScrollList>();
    list.content = AddRect(view, "Content", place::Band(place::top, 0, 0));
    return list;
}

} // namespace tolvenar
