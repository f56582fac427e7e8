#pragma once

#include "engine/ui/UiRect.h"

namespace tolvenar {

/// Lines up the rectangles of its object's active children, each at its own `size`, from the top left.
class Layout : public Component {
public:
    int columns = 1; // children to a line; 0 puts all in one
    float spacing = 0;
    float padding = 0;          // above and below the block
    Vec2 align = place::center; // where the block gathers, and where the children lie within their line
    bool fitHeight = false; // gives the own rectangle the height of the block, as the content of a scroll list wants

    void Arrange();
};

/// New children of `parent` that line up what is added to them.
SceneObject& AddRow(SceneObject& parent, const Placement& placement, float spacing, Vec2 align = place::center);
SceneObject& AddColumn(SceneObject& parent, const Placement& placement, float spacing, Vec2 align = place::top);
SceneObject& AddGrid(SceneObject& parent, const Placement& placement, int columns, float spacing,
                     Vec2 align = place::top);

} // namespace tolvenar
