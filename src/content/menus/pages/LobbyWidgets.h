#pragma once

#include "content/menus/MenuBuilder.h"
#include "game/match/lobby/GameLobby.h"

namespace tolvenar {

/// A column with all of a lobby's seats, about 650 units tall; `hostControls` adds each one's switch and kick buttons.
void AddSeats(SceneObject& parent, GameLobby& lobby, float width, bool hostControls);
/// The lobby's countdown, ticking, hidden at first.
Text& AddLobbyCountdown(SceneObject& parent, const Placement& placement);
/// A button of the main page that is grey without a connection, and then tries for one.
MenuEntry OnlineEntry(std::string label, kit::Action onClick, kit::ButtonLook look);

} // namespace tolvenar
