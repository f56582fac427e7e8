#pragma once

#include "content/menus/MenuBuilder.h"

/// The recipes of the pages, which `BuildMenus` runs.
namespace tolvenar::pages {

void Hud(MenuBuilder& menus);
void TouchLayout(MenuBuilder& menus);
void Loading(MenuBuilder& menus);
void QuickMatch(MenuBuilder& menus);
void CustomGameLobby(MenuBuilder& menus);
/// These two come after the lobbies, which they build on.
void CustomGames(MenuBuilder& menus);
void Chat(MenuBuilder& menus);
/// The questions that lead into the tutorials.
void Tutorials(MenuBuilder& menus);
/// The two lists, the clock and the result.
void Challenges(MenuBuilder& menus);
/// The select screens, and the buttons that open them on the lobbies.
void Characters(MenuBuilder& menus);
void Statistics(MenuBuilder& menus);
/// With the games service that it is the view of.
void Achievements(MenuBuilder& menus);
void Settings(MenuBuilder& menus);
/// The three pages of controls, with a button for each in `row` of the settings.
void ControlSettings(const MenuBuilder& menus, SceneObject& row);

// These two list the entries that the others have added.
/// Respawn, scoreboard, pause and the end banner.
void MatchOverlays(MenuBuilder& menus);
/// The title, the two main pages and the way online.
void Home(MenuBuilder& menus);
/// The question that the main pages ask after the first match.
void Review(MenuBuilder& menus);

} // namespace tolvenar::pages
