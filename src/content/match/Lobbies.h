#pragma once

#include "game/match/lobby/CustomLobby.h"

namespace tolvenar {

// Both go on a panel below the managers object. They set the lobby's view, modes and maps; its widgets are the page's.

GameLobby& AddQuickLobby(SceneObject& panel);
CustomLobby& AddCustomLobby(SceneObject& panel);

} // namespace tolvenar
