#pragma once

#include "content/maps/MapCatalogue.h"
#include "content/match/Modes.h"
#include "game/characters/Character.h"
#include "game/match/GameManager.h"
#include "game/match/MenuManager.h"
#include "game/match/lobby/CustomLobby.h"
#include "support/GameTest.h"

namespace tolvenar {

/// The real game with one more map: a bare floor at height 0 that loads at once and keeps the sides far apart.
class MatchTest : public GameTest {
protected:
    static constexpr const char* arena = "TestArena";

    static GameManager& Manager() { return *GameManager::instance; }
    static MenuManager& Menu() { return *MenuManager::instance; }
    static GameMode& Mode() { return *Manager().GetCurrentMode(); }
    static CustomLobby& Lobby();
    static GameLobby& QuickLobby();
    /// The living characters; absent when there is none.
    static Ref<Character> Human();
    static Ref<Character> Bot(int botId);

    /// Starts the game, at the title, with the arena as the only map of quick match and the last of custom games.
    void LaunchWithArena();
    /// Goes on to the bot game's lobby, with the arena and that mode chosen and the player on `team`.
    void OpenBotLobby(ModeId mode = ModeId::Classic, int bots = 0, int team = 0);
    /// Presses Start, and returns once the characters are in play. These throw when the game does not get there.
    void StartFromLobby();
    void StartMatch(ModeId mode = ModeId::Classic, int bots = 0, int team = 0);
    void AwaitMatch();
    void Await(const std::function<bool()>& done, std::string_view what, float limit = 10);

    /// Stops every bot where it stands.
    static void HaltBots();
    /// A blow that nothing survives.
    static void Kill(Character& victim, int attacker = Health::environment);

    /// Adds things to the arena as it loads, so that their views get ids as in any map.
    SceneStep furnishArena = [](Scene&) {};
};

} // namespace tolvenar
