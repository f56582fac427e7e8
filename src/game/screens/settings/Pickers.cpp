/*
 * Loads a stored "On" or "Off", shows it and passes it to GameManager; a toggle does the same with
 * the flipped value.
 */
#include "game/screens/settings/Pickers.h"

#include "engine/platform/Preferences.h"
#include "game/match/GameManager.h"

namespace tolvenar {

void EditPlayerPrefOption::OnCreate() { Use(Preferences::GetString(PlayerPrefToEdit, mobileDefault)); }

void EditPlayerPrefOption::Toggle() {
    // The label is the state; anything but "On" flips to "On".
    const std::string flipped = text->text == "On" ? "Off" : "On";
    Preferences::SetString(PlayerPrefToEdit, flipped);
    Use(flipped);
}

void EditPlayerPrefOption::Use(const std::string& value) {
    GameManager::instance->USEDECALS = text->text = value;
    Preferences::Save();
}

} // namespace tolvenar
