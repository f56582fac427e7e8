/*
 * Reports a scope's coming and going, and forgets the old selection spot on enabling.
 */
#include "engine/ui/UiGroup.h"

#include "engine/ui/EventSystem.h"

namespace tolvenar {

void FocusScope::OnEnable() {
    lastSpot.reset();
    EventSystem::NoteChange();
}

void FocusScope::OnDisable() { EventSystem::NoteChange(); }

} // namespace tolvenar
