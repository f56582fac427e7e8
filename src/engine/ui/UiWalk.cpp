/*
 * Walks a tree of interface objects from the top down, handing each visitor call a node with the
 * frame, tint and clip gathered so far. Parents come before their children, so later siblings are
 * drawn over earlier ones.
 */
#include "engine/ui/UiWalk.h"

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiGroup.h"

namespace tolvenar {

void WalkUi(SceneObject& root, const UiNode& around, const UiVisitor& visit) {
    if (const auto layout = root.Get<Layout>()) layout->Arrange();
    UiNode node = around;
    if (const auto rect = root.Get<UiRect>()) node.frame = rect->FrameWithin(around.frame);
    if (const auto control = root.Get<Selectable>()) node.tint = node.tint * control->Tint();
    if (const auto group = root.Get<UiGroup>()) {
        node.tint.a *= group->alpha;
        // Intersecting with the inherited clip means a nested group can only narrow it.
        if (group->clip) node.clip = node.clip.Within(node.frame.OnScreen());
        if (const auto list = root.Get<ScrollList>()) list->ScrollTo(list->Offset()); // its length may have changed
    }
    // Layout and scrolling are settled by now, before any child's frame is worked out.
    visit(root, node);
    for (int i = 0; i < root.ChildCount(); ++i)
        if (root.Child(i).IsActive()) WalkUi(root.Child(i), node, visit);
}

void WalkCanvases(const UiVisitor& visit, const UiFrame& window) {
    for (const auto& canvas : Canvas::All()) WalkUi(canvas->object, {.frame = window}, visit);
}

} // namespace tolvenar
