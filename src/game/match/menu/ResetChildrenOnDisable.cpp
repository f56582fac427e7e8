/*
 * Records the rectangles' positions on being shown and writes them back on being hidden.
 */
#include "game/match/menu/ResetChildrenOnDisable.h"

#include "engine/ui/UiRect.h"

namespace tolvenar {

void ResetChildrenOnDisable::OnCreate() { children = object.GetAllInChildren<UiRect>(Search::All); }

void ResetChildrenOnDisable::OnEnable() {
    pos.clear();
    // A lost child still gets an entry, which keeps both lists matched by index.
    for (const auto& child : children) pos.Add(child ? child->position : Vec2{});
}

void ResetChildrenOnDisable::OnDisable() {
    for (int i = 0; i < pos.Count(); ++i)
        if (children[i]) children[i]->position = pos[i];
}

} // namespace tolvenar
