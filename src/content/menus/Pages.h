#pragma once

#include "content/menus/MenuBuilder.h"

/// The recipes of the pages, which `BuildMenus` runs.
namespace tolvenar::pages {

void Hud(MenuBuilder& menus);
void Loading(MenuBuilder& menus);
void QuickMatch(MenuBuilder& menus);
void CustomGameLobby(MenuBuilder& menus);
/// These two come after the lobbies, which they build on.
void CustomGames(MenuBuilder& menus);
void Chat(MenuBuilder& menus);
void Statistics(MenuBuilder& menus);
/// With the games service that it is the view of.
void Achievements(MenuBuilder& menus);

// These two list the entries that the others have added.
/// Respawn, scoreboard, pause and the end banner.
void MatchOverlays(MenuBuilder& menus);
/// The title, the two main pages and the way online.
void Home(MenuBuilder& menus);

} // namespace tolvenar::pages
