/*
 * Copies the on-screen Pause and Tab buttons into flags each frame, then decides whether a freeze
 * of the controls may end.
 */
#include "game/match/input/InputManager.h"

#include "engine/input/VirtualInput.h"
#include "engine/ui/EventSystem.h"
#include "game/match/MenuManager.h"
#include "game/match/Singleton.h"
#include "game/match/input/ActionNames.h"

namespace tolvenar {

void InputManager::OnCreate() { ClaimInstance(*this); }

void InputManager::GetControls() {
    pause = VirtualInput::Pressed(actions::pause);
    tabDown = VirtualInput::Pressed(actions::tab);
    tabUp = VirtualInput::Released(actions::tab);

    if (!myInput->Froze()) return;
    const bool typing = static_cast<bool>(EventSystem::Editing());
    // A freeze made for any other reason ends here too, so whoever needs it longer must renew it.
    if (!typing && !MenuManager::instance->IsShown(MenuManager::PAUSE)) myInput->FreezeInput(false);
}

} // namespace tolvenar
