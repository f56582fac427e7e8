/*
 * Puts a lobby component on a panel and gives it a network view with a fixed id and its modes.
 * Each mode sits on a new child of the panel's root and is filled in by SetUpMode from the maps
 * below that root, so the map records must exist before either lobby is added.
 */
#include "content/match/Lobbies.h"

#include "content/match/Managers.h"
#include "content/match/Modes.h"
#include "game/match/modes/FreeForAll.h"
#include "net/client/NetworkView.h"

#include <algorithm>

namespace tolvenar {
namespace {

/// Beside the panel rather than on it, because a mode must be alive while its lobby is hidden.
template <class Mode, class FreeForAllMode>
Mode& AddMode(SceneObject& panel, ModeId id) {
    SceneObject& holder = panel.Root().AddChild("Mode");
    Mode& mode = id == ModeId::FreeForAll ? holder.Add<FreeForAllMode>() : holder.Add<Mode>();
    SetUpMode(mode, id, MapsOf(panel.Root()));
    // The name is known only once SetUpMode has copied it from the table.
    holder.name = mode.name;
    return mode;
}

} // namespace

GameLobby& AddQuickLobby(SceneObject& panel) {
    GameLobby& lobby = panel.Add<GameLobby>();
    lobby.netView = AddFixedView(panel, FixedView::QuickLobby);
    for (const ModeId id : {ModeId::Classic, ModeId::BixelBattle, ModeId::FreeForAll})
        lobby.gameMode.Add(AddMode<GameMode, RegularBixelFFA>(panel, id));
    return lobby;
}

CustomLobby& AddCustomLobby(SceneObject& panel) {
    CustomLobby& lobby = panel.Add<CustomLobby>();
    lobby.netView = AddFixedView(panel, FixedView::CustomLobby);
    lobby.rules.maps = MapsOf(panel.Root());
    for (int id = 0; id < modeCount; ++id) {
        CustomGameMode& mode = AddMode<CustomGameMode, BixelFFA>(panel, static_cast<ModeId>(id));
        // FirstCustomMode is 4, so the seven modes get the view ids 4 to 10.
        mode.netView = AddFixedView(mode.object, FixedView::FirstCustomMode, id);
        mode.rules.useSantaHealth = std::ranges::any_of(mode.teams, &GameMode::Team::IsSanta);
        // Santa Ship has the type EGGHUNT too, so its Santa also gets 1200.
        mode.santaHealth = mode.type == GameMode::Type::EGGHUNT ? guardingSantaHealth : defaultSantaHealth;
        lobby.rules.gameMode.Add(mode);
    }
    return lobby;
}

} // namespace tolvenar
