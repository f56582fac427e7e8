/*
 * Checks how a mode picks its winner, how running numbers and rules reach it, and what the
 * scoreboard and the score strip make of them. The winner table runs on a bare mode object, while
 * the other tests open a bot lobby or start a match. They write numbers into the teams, the bots'
 * records or the player's properties, call the mode or the menu to refresh, and read texts and
 * colours back. In free-for-all the strip's second field shows the local player's place, or the
 * runner-up when that player leads.
 */
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/match/network/BixelNetworkManager.h"
#include "game/screens/statistics/StatsMenu.h"
#include "net/client/Network.h"
#include "net/client/NetworkView.h"
#include "support/EngineTest.h"
#include "support/MatchTest.h"

namespace tolvenar {
namespace {

using WinCheckTest = EngineTest;
using GameModeTest = MatchTest;
using enum GameMode::Type;

TEST_F(WinCheckTest, EachTypeHasItsOwnWinner) {
    // Numbers left out of a row are 0, so {1, 5} is one player with five lives and nothing else.
    struct Standing {
        int players, lives, kills, points;
    };
    const struct {
        const char* what;
        GameMode::Type type;
        List<Standing> teams;
        int winner;
    } cases[] = {
        {"the last team with players, whatever its lives", OBJECTIVE, {{0, 5}, {1, 0}}, 1},
        {"an objective mode ignores the numbers", OBJECTIVE, {{1, 0}, {1, 5, 15, 3}}, -1},
        {"lives on both sides", TDM, {{1, 1}, {1, 2}}, -1},
        {"lives on one side", TDM, {{1, 0}, {1, 2}}, 1},
        {"lives on neither", TDM, {{1, 0}, {1, 0}}, -1},
        {"an empty team's lives do not count", TDM, {{1, 0}, {0, 9}, {1, 1}}, 2},
        {"the first of two that reach the kills", FFA, {{1, 0, 14}, {1, 0, 15}, {1, 0, 15}}, 1},
        {"kills must be met exactly", FFA, {{1, 1, 16}, {1, 0}}, -1},
        {"flags, not lives", CTF, {{1, 0, 0, 2}, {1, 5}}, -1},
        {"enough flags", CTF, {{1, 5}, {1, 0, 0, 3}}, 1},
        {"eggs come before lives", EGGHUNT, {{1, 0, 0, 3}, {1, 5}}, 0},
        {"without enough eggs, lives decide", EGGHUNT, {{1, 0, 0, 2}, {1, 5}}, 1},
    };
    // One object serves all cases, and just its type and teams are replaced, so the goals of 15
    // kills and 3 points stay those it starts with.
    GameMode& mode = SceneObject::Create("Mode").Add<GameMode>();
    for (const auto& [what, type, teams, winner] : cases) {
        mode.type = type;
        mode.teams.clear();
        for (const auto [players, lives, kills, points] : teams)
            mode.teams.Add({.lives = lives, .players = players, .teamKills = kills, .teamObjectivePoints = points});
        // No winner comes back as an empty optional, written as -1 in the table.
        EXPECT_EQ(mode.FindWinner().value_or(-1), winner) << what;
    }
}

TEST_F(GameModeTest, RunningNumbersAreTakenWithoutShorteningLaterMatches) {
    OpenBotLobby(ModeId::BixelBattle);
    GameMode& mode = Lobby().rules.GetSelectedGameMode();
    const int fullLives = mode.teams[0].team_lives;
    const List<int> info{3, 5, 1, 0, 0, 2};

    mode.SetCurrentGameInfo(info);
    // Two numbers are too few where six are kept, so this list must be dropped as a whole.
    mode.SetCurrentGameInfo({9, 9});
    EXPECT_EQ(mode.GetCurrentGameInfo(), info);
    EXPECT_EQ(Menu().scoreDisplay.teamInfo[1]->text, "5");

    // The lives of 3 and 5 are running values; team_lives keeps the full number, from which a new
    // match starts.
    mode.InitializeGameMode();
    EXPECT_EQ(mode.GetCurrentGameInfo(), (List<int>{fullLives, fullLives, 0, 0, 0, 0}));
}

TEST_F(GameModeTest, TheRulesShownAreTheRulesPlayed) {
    OpenBotLobby(ModeId::Classic);
    CustomGameMode& classic = Lobby().rules.GetSelectedGameMode();
    const int usualLives = classic.teams[0].team_lives;

    // The list holds the rule inputs' values and 77 is Santa's health; one call must reach the
    // field on screen and the team's lives alike.
    classic.netView->Call("SyncAllRPC", Network::LocalPlayer(), List<int>{4}, 77);
    EXPECT_EQ(classic.rules.inputs[0]->GetText(), "4");
    EXPECT_EQ(classic.teams[0].team_lives, 4);
    EXPECT_EQ(classic.SantaHealth(), 77);

    classic.netView->Call("SyncRulesRPC", To::All, 1, 9);
    EXPECT_EQ(classic.teams[1].team_lives, 1) << "Santa's lives are not a rule";

    Lobby().SelectMode(static_cast<int>(ModeId::FreeForAll));
    CustomGameMode& freeForAll = Lobby().rules.GetSelectedGameMode();
    freeForAll.rules.inputs[0]->SetText("20");
    // SyncRules(0) is what carries the text of input 0 into the kill goal.
    freeForAll.SyncRules(0);
    EXPECT_EQ(freeForAll.FFAkillsToWin, 20);
    EXPECT_FALSE(freeForAll.SantaHealth());

    Lobby().SelectMode(static_cast<int>(ModeId::Classic));
    // Selecting Classic again discards the 4 from before, in the teams and in the input.
    EXPECT_EQ(classic.teams[0].team_lives, usualLives);
    EXPECT_EQ(classic.rules.inputs[0]->GetText(), std::to_string(usualLives));
}

TEST_F(GameModeTest, EachSideIsToldWhatItPlaysFor) {
    const struct {
        ModeId mode;
        int team;
        const char* objective;
    } cases[] = {
        {ModeId::Classic, 0, "Knock Santa out before your team runs out of lives"},
        {ModeId::Classic, 1, "Catch and eat the Bixels until they run out of lives"},
        {ModeId::EggHunt, 0, "Carry 5 eggs to your basket while Santa hunts you"},
        {ModeId::EggHunt, 1, "Smash 5 eggs before the Bixels carry them home"},
        {ModeId::FreeForAll, 0, "Be the first to 10 knock-outs"},
    };
    for (const auto& [mode, team, objective] : cases) {
        SCOPED_TRACE(objective);
        StartMatch(mode, 1, team);
        EXPECT_TRUE(Shows(objective));
        Manager().QuitGame();
        RunFor(2);
    }
}

TEST_F(GameModeTest, TheScoreboardListsEachTeamsPlayersThenItsBotsWhileRowsLast) {
    StartMatch(ModeId::Classic, 3);
    List<GameLobby::Bot>& seats = *Manager().curBots;
    // The first seat goes to team 1, so Bot 1 comes last although its 20 points are the highest.
    seats[0] = {.team = 1, .kills = 2, .deaths = 0, .score = 20};
    seats[1] = {.team = 0, .kills = 1, .deaths = 3, .score = 9};
    seats[2] = {.team = 0, .kills = 0, .deaths = 1, .score = 2};
    Network::SetPlayerProperties({{GameManager::SCORE, 7}, {GameManager::KILLS, 4}, {GameManager::DEATHS, 1}});
    RunFrames(1);

    const auto rows = [] {
        Menu().DisplayInGameInfo();
        List<std::string> shown;
        for (const Ref<StatsMenuPlayerSlot>& row : Menu().stats->playerSlots) {
            std::string line = row->name->text;
            // A row in use gives its name and three numbers; an unused one gives three spaces,
            // which is what the expected list is padded with.
            for (const Ref<Text>& column : row->infoSlots) line += ' ' + column->text;
            shown.Add(line);
        }
        Menu().HideInGameInfo();
        return shown;
    };
    // Score, knock-outs and deaths, team by team: its players, then its bots, whatever anyone's score.
    List<std::string> expected{"Player 7 4 1", "Bot 2 9 1 3", "Bot 3 2 0 1", "Bot 1 20 2 0"};
    while (expected.Count() < GameManager::SEATS) expected.Add("   ");
    EXPECT_EQ(rows(), expected);
    // Alpha is set to 1 on both sides, so a row's transparency does not matter.
    EXPECT_EQ(Menu().stats->playerSlots[0]->background->color.WithAlpha(1), Mode().teams[0].teamColor.WithAlpha(1));
    EXPECT_EQ(Menu().stats->playerSlots[3]->background->color.WithAlpha(1), Mode().teams[1].teamColor.WithAlpha(1));

    // Without a team the player has no row; and what does not fit is left out.
    BixelNetworkManager::SetPlayerProperty(BixelNetworkManager::PlayerProperties::TEAM, -1);
    RunFrames(1);
    while (seats.Count() < GameManager::SEATS + 2) seats.Add({.team = 0});
    const List<std::string> full = rows();
    // Bot 1 plays for team 1 and is listed last, so Bot 2 to Bot SEATS + 1 take all the rows; Bot
    // SEATS + 2 and Bot 1 are left out.
    EXPECT_EQ(full[0], "Bot 2 9 1 3");
    EXPECT_EQ(full.back(), fmt::format("Bot {} 0 0 0", GameManager::SEATS + 1));
}

TEST_F(GameModeTest, FreeForAllShowsTheLeaderAndOnesOwnPlace) {
    StartMatch(ModeId::FreeForAll, 3);
    for (int team = 0; const int kills : {5, 9, 9, 2}) Mode().teams[team++].teamKills = kills;

    Menu().DisplayInGameInfo();
    List<std::string> rows;
    for (int row = 0; row < 5; ++row) rows.Add(Menu().stats->playerSlots[row]->name->text);
    EXPECT_EQ(rows, (List<std::string>{"Bot 1", "Bot 2", "Player", "Bot 3", ""}));

    const MenuManager::ScoreDisplay& strip = Menu().scoreDisplay;
    // Team 1 leads with 9 by coming first, so its strip shows the runner-up, team 2, as 2nd 9.
    // Team 2 sees itself there, and team 0 with 5 is 3rd.
    for (const auto& [team, own] : {std::pair{0, "3rd 5"}, {1, "2nd 9"}, {2, "2nd 9"}, {3, "4th 2"}}) {
        BixelNetworkManager::SetPlayerProperty(BixelNetworkManager::PlayerProperties::TEAM, team);
        Mode().UpdateScoreDisplay();
        EXPECT_EQ(strip.optionalTeamRank[1]->text + ' ' + strip.teamInfo[1]->text, own) << team;
        EXPECT_EQ(strip.teamInfo[0]->color, Mode().teams[1].teamColor) << "the first of equals leads";
    }
}

TEST_F(GameModeTest, FreeForAllPlacesOnlyTheSeatsThatPlay) {
    StartMatch(ModeId::FreeForAll, 3);
    const MenuManager::ScoreDisplay& strip = Menu().scoreDisplay;
    struct Case {
        const char* what;
        List<int> players, kills;
        int local;
        std::string own;
        int leader;
    };
    // In the first case teams 0, 1 and 3 play with 2, 0 and 0 kills. Team 3 stands behind team 1,
    // its equal, by order, so it is 3rd; counting the empty seat 2 would make it 4th. A lone
    // player leads and sees a runner-up of 0.
    const Case cases[] = {
        {"three play, one seat empty between", {1, 1, 0, 1, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0, 0, 0}, 3, "3rd 0", 0},
        {"two play, at either end", {1, 0, 0, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 0, 0, 0, 0}, 7, "2nd 0", 0},
        {"nobody has a knock-out yet", {0, 0, 1, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, 5, "2nd 0", 2},
        {"the leader sees the runner-up", {0, 1, 0, 0, 1, 0, 0, 0}, {0, 3, 0, 0, 1, 0, 0, 0}, 1, "2nd 1", 1},
        {"the one left alone", {0, 0, 0, 1, 0, 0, 0, 0}, {0, 0, 0, 4, 0, 0, 0, 0}, 3, "2nd 0", 3},
    };
    for (const Case& test : cases) {
        Mode().SetTeams(test.players);
        for (int team = 0; team < test.kills.Count(); ++team) Mode().teams[team].teamKills = test.kills[team];
        BixelNetworkManager::SetPlayerProperty(BixelNetworkManager::PlayerProperties::TEAM, test.local);
        Mode().UpdateScoreDisplay();
        EXPECT_EQ(strip.optionalTeamRank[1]->text + ' ' + strip.teamInfo[1]->text, test.own) << test.what;
        EXPECT_EQ(strip.teamInfo[0]->color, Mode().teams[test.leader].teamColor) << test.what;
    }
}

} // namespace
} // namespace tolvenar
