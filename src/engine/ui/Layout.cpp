/*
 * Measures the active child rectangles and cuts them into lines of `columns`. It then places each
 * one by anchor and position, so calling Arrange again after a child changes size or activity
 * gives a fresh result. The helpers at the end build a child object with a Layout; a row and a
 * column differ only in the column count they pass.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <span>

namespace tolvenar {
namespace {

using Line = std::span<UiRect* const>;

Vec2 SizeOf(Line line, float spacing) {
    // Starting one gap below zero cancels the extra gap of the first rectangle: widths 100 and 50
    // with spacing 10 give -10 + 110 + 60 = 160.
    Vec2 size{-spacing, 0};
    for (const UiRect* rect : line) size = {size.x + spacing + rect->size.x, std::max(size.y, rect->size.y)};
    return size;
}

SceneObject& AddLayout(SceneObject& parent, std::string name, const Placement& placement, int columns, float spacing,
                       Vec2 align) {
    auto& layout = AddRect(parent, std::move(name), placement).object.Add<Layout>();
    layout.columns = columns;
    layout.spacing = spacing;
    layout.align = align;
    return layout.object;
}

} // namespace

void Layout::Arrange() {
    std::vector<UiRect*> rects;
    for (int i = 0; i < object.ChildCount(); ++i)
        if (const auto rect = object.Child(i).Get<UiRect>(); rect && rect->object.IsActive())
            rects.push_back(rect.Get());

    std::vector<Line> lines;
    const std::size_t perLine = columns > 0 ? static_cast<std::size_t>(columns) : rects.size();
    float height = 2 * padding - spacing;
    for (std::size_t first = 0; first < rects.size(); first += perLine) {
        lines.push_back(Line(rects).subspan(first, std::min(perLine, rects.size() - first)));
        height += spacing + SizeOf(lines.back(), spacing).y;
    }
    // With no children the sum is 2 * padding - spacing, which can fall below zero.
    if (fitHeight) object.Get<UiRect>()->size.y = std::max(height, 0.f);

    // Every child hangs from the point `align` of this rectangle, so its size need not be known.
    float top = height * (1 - align.y) - padding;
    for (const Line line : lines) {
        const Vec2 lineSize = SizeOf(line, spacing);
        float left = -lineSize.x * align.x;
        for (UiRect* rect : line) {
            const Vec2 corner{left, top - lineSize.y + (lineSize.y - rect->size.y) * align.y};
            rect->anchorMin = rect->anchorMax = align;
            // `corner` is the lower left of the child, while `position` is that of its pivot, so
            // the pivot's share of the size is added.
            rect->position = corner + rect->size * rect->pivot;
            left += rect->size.x + spacing;
        }
        top -= lineSize.y + spacing;
    }
}

SceneObject& AddRow(SceneObject& parent, const Placement& placement, float spacing, Vec2 align) {
    return AddLayout(parent, "Row", placement, 0, spacing, align);
}

SceneObject& AddColumn(SceneObject& parent, const Placement& placement, float spacing, Vec2 align) {
    return AddLayout(parent, "Column", placement, 1, spacing, align);
}

SceneObject& AddGrid(SceneObject& parent, const Placement& placement, int columns, float spacing, Vec2 align) {
    return AddLayout(parent, "Grid", placement, columns, spacing, align);
}

} // namespace tolvenar
