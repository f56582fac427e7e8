/*
 * Keeps the state of a control and reports to EventSystem whatever may change which controls can
 * be selected.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/EventSystem.h"

namespace tolvenar {

void Selectable::SetInteractable(bool value) {
    if (std::exchange(interactable, value) != value) EventSystem::NoteChange();
}

bool Selectable::IsUsable() const {
    if (!interactable || !IsLive()) return false;
    // The search starts at the parent so that it cannot find this control, and the recursion then
    // climbs through every enclosing one.
    const auto around = object.Parent() ? object.Parent()->GetInParents<Selectable>() : nullptr;
    return !around || around->IsUsable();
}

bool Selectable::IsSelected() const { return EventSystem::Selected() == this; }

Color Selectable::Tint() const {
    if (!interactable) return tints.disabled;
    if (pressed && hovered) return tints.pressed;
    return hovered || IsSelected() ? tints.highlighted : tints.normal;
}

void Selectable::OnEnable() { EventSystem::NoteChange(); }

void Selectable::OnDisable() {
    // Events reach only live handlers, so a disabled control could miss its exit or release and
    // come back still tinted.
    hovered = pressed = false;
    EventSystem::NoteChange();
}

void Selectable::OnPointerClick() {
    if (IsUsable()) Submit();
}

} // namespace tolvenar
