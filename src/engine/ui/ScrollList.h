#pragma once

#include "engine/ui/UiHandler.h"
#include "engine/ui/UiRect.h"

namespace tolvenar {

/// Shows part of a tall child through its own rectangle. The wheel, a drag and the selection move it.
class ScrollList : public UiHandler {
public:
    Ref<UiRect> content; // pinned to the top; its `size.y` is the length of the list
    Ref<UiRect> thumb;   // optional: shows the visible share, and hides when all is visible

    /// From the top, in UI units. Setting clamps.
    float Offset() const { return content->position.y; }
    void ScrollTo(float offset);
    void Reveal(const SceneObject& item);

    bool TakesDrags() const override { return true; }
    void OnDrag(const PointerEvent& pointer) override;
};

/// A new child of `parent` with its content rectangle. For a list that stacks its rows and finds its own length,
/// give the content a `Layout` with `fitHeight`.
ScrollList& AddScrollList(SceneObject& parent, const Placement& placement);

} // namespace tolvenar
