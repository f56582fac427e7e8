/*
 * Plays offline matches from the lobby to the end screen and back, and checks that a match ends
 * once, pauses, quits and starts again without carrying anything over. Tests open a bot lobby,
 * start or lock it, wait for a state or let time pass, and then read menus, bodies, preferences
 * and room properties. Delays matter throughout: a respawn, a loading screen or a passing text may
 * still be pending when something else happens, so several tests run on past the moment when it
 * would show.
 */
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/match/network/BixelNetworkManager.h"
#include "game/screens/hud/OnScreenNotification.h"
#include "net/client/Network.h"
#include "net/client/NetworkView.h"
#include "support/MatchTest.h"

namespace tolvenar {
namespace {

class MatchFlowTest : public MatchTest {
protected:
    void AwaitLobby() {
        Await([] { return Menu().IsShown(MenuManager::CUSTOM) && !Manager().inGame; }, "the lobby");
    }

    /// Nothing of a match may surface later.
    void ExpectToStayAtTheTitle() {
        // Seven seconds outlast a respawn, which takes between 4.5 and 5.5 seconds in the seat
        // test below.
        RunFor(7);
        EXPECT_EQ(Scenes::Current(), GameManager::MENU_SCENE);
        EXPECT_EQ(Menu().GetActiveMenuID(), MenuManager::TITLE);
        EXPECT_FALSE(Menu().IsShown(MenuManager::LOADSCREEN));
        EXPECT_FALSE(Manager().inGame);
        EXPECT_TRUE(World::FindAll<Character>().empty());
        EXPECT_EQ(Time::scale, 1);
    }
};

TEST_F(MatchFlowTest, TwoMatchesInARowEachStartAfreshAndEndInTheLobby) {
    OpenBotLobby(ModeId::BixelBattle, 2);
    // One life for team 1 lets the single kill of Bot 0 end the match.
    Lobby().rules.GetSelectedGameMode().teams[1].team_lives = 1;

    for (const int played : {1, 2}) {
        StartFromLobby();
        HaltBots();
        EXPECT_EQ(Scenes::Current(), arena);
        EXPECT_EQ(Manager().loadMode->text, "Bixel Battle");
        EXPECT_EQ(Manager().inGameTimeText->text, "00:00");
        EXPECT_EQ(Manager().LivingCharacters().Count(), 3);
        EXPECT_EQ(Network::LocalPlayer().GetInt(GameManager::KILLS), 0);
        EXPECT_EQ(Manager().FindBot(0)->deaths, 0);
        EXPECT_EQ(Network::RoomProperties().GetInt("inGame"), 1);
        RunFor(1);

        const Vec3 allyPlace = Bot(1)->object.Position();
        Manager().RemoveCharacter(Human()); // listed twice now, as after a respawn
        Kill(*Bot(0), Human()->ViewId());
        RunFor(1);
        EXPECT_TRUE(Shows("VICTORY!"));
        EXPECT_TRUE(IsNear(Human()->object.Position().Flat(), Manager().GetMap()->winnerPositions[0].position));
        EXPECT_TRUE(IsNear(Bot(1)->object.Position(), allyPlace)) << "bots are not posed";
        EXPECT_TRUE(IsNear(Camera::Main()->object.Position(), Manager().GetMap()->endGameCamPos.position));

        AwaitLobby();
        RunFor(6);
        EXPECT_TRUE(World::FindAll<Character>().empty()) << "the dead bot must not respawn in the menu";
        EXPECT_EQ(World::FindAll<GameManager>().Count(), 1);
        EXPECT_EQ(Network::RoomProperties().GetInt("inGame"), 0);
        EXPECT_EQ(Preferences::GetInt("GamesPlayed"), played);
        EXPECT_FALSE(Preferences::HasKey("BixelBattleBixelWins")) << "offline games are not ranked";
    }
}

/// The last life of the Bixels is lost to the water, which counts as the Bixel's own blow: the one who fell watches
/// the winners through the end screen like everybody else, not its own body.
TEST_F(MatchFlowTest, TheBixelWhoseFallEndsTheMatchSeesTheWinnersToo) {
    OpenBotLobby(ModeId::Classic, 1);
    Lobby().rules.GetSelectedGameMode().teams[0].team_lives = 1;
    StartFromLobby();
    HaltBots();
    RunFor(1);

    const Ref<Character> me = Human();
    Kill(*me, me->ViewId());
    RunFor(0.5f);
    ASSERT_TRUE(Shows("DEFEAT!"));
    // Looking once a second catches a camera that starts on the winners but later turns to the
    // fallen body.
    for (int second = 0; second < 4; ++second) {
        RunFor(1);
        SCOPED_TRACE(std::to_string(second + 1) + " s into the end screen");
        EXPECT_TRUE(IsNear(Camera::Main()->object.Position(), Manager().GetMap()->endGameCamPos.position));
    }
}

TEST_F(MatchFlowTest, TheLoadingScreenStaysUntilThePlayersOwnViewIsDrawn) {
    OpenBotLobby(ModeId::Classic, 1);
    Lobby().LockGame();
    // The screen must be seen first; without this wait the next one could succeed before loading
    // has begun.
    ASSERT_TRUE(RunUntil([] { return Menu().IsShown(MenuManager::LOADSCREEN); }));
    ASSERT_TRUE(RunUntil([] { return !Menu().IsShown(MenuManager::LOADSCREEN); }));
    ASSERT_TRUE(Human()) << "the map's first picture has nobody in it";
    EXPECT_EQ(Camera::Main(), Human()->cam);
    EXPECT_TRUE(Menu().IsShown(MenuManager::INGAME));
}

TEST_F(MatchFlowTest, OnlyTheFirstResultOfARunningMatchCounts) {
    OpenBotLobby(ModeId::Classic, 1);
    Manager().netView->Call("GameOver", To::All, 0);
    StartFromLobby();
    // The call made in the lobby does not count. Of these three, 5 is no team, 1 decides the
    // match, and 0 comes after the end; so the player's side loses and one game is recorded.
    for (const int winner : {5, 1, 0}) Manager().netView->Call("GameOver", To::All, winner);
    EXPECT_TRUE(Shows("DEFEAT!"));
    EXPECT_EQ(Preferences::GetInt("GamesPlayed"), 1);

    RunFrames(2);
    // HaltBots is not called here, so it is the end of the match that holds the bot still.
    const Vec3 santaPlace = Bot(0)->object.Position();
    RunFor(3);
    EXPECT_TRUE(IsNear(Bot(0)->object.Position(), santaPlace)) << "bots freeze too";
}

TEST_F(MatchFlowTest, PausingStopsAnOfflineMatchUntilItIsResumed) {
    StartMatch(ModeId::BixelBattle);
    Manager().inGameTimer = 599.5f;
    Press(Key::Escape);
    Press(Key::Escape);
    // Two running seconds would take 599.5 to 601.5, shown as 10:01. The clock stays at 09:59, and
    // one second after resuming it stands at 600.5, shown as 10:00.
    RunFor(2);
    EXPECT_TRUE(Menu().IsShown(MenuManager::PAUSE));
    EXPECT_EQ(Manager().inGameTimeText->text, "09:59");

    Manager().ResumeGame();
    RunFor(1);
    EXPECT_FALSE(Menu().IsShown(MenuManager::PAUSE));
    EXPECT_EQ(Manager().inGameTimeText->text, "10:00");
}

TEST_F(MatchFlowTest, QuittingAtAnyMomentCancelsWhatWasUnderWay) {
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"while loading", [&] { Await([] { return Manager().inGame; }, "the load"); }},
        {"while waiting for a team",
         [&] {
             // With no team the load cannot finish, so the loading screen is still up two seconds
             // after the lock has run out.
             BixelNetworkManager::PlayerProperties::ResetSpecific(BixelNetworkManager::PlayerProperties::TEAM);
             RunFor(GameLobby::LOCK_TIME + 2);
             EXPECT_TRUE(Menu().IsShown(MenuManager::LOADSCREEN));
         }},
        {"while paused",
         [&] {
             AwaitMatch();
             Press(Key::Escape);
         }},
        {"on the end screen",
         [&] {
             AwaitMatch();
             Manager().GameOver(0);
         }},
    };
    for (const auto& [name, reach] : moments) {
        SCOPED_TRACE(name);
        OpenBotLobby(ModeId::Classic, 2);
        Lobby().LockGame();
        reach();
        Manager().QuitGame();
        ExpectToStayAtTheTitle();
    }
}

TEST_F(MatchFlowTest, RemovingASeatRenumbersBodiesAndPendingRespawns) {
    StartMatch(ModeId::BixelBattle, 4);
    HaltBots();
    const Ref<Character> seatless = Bot(1), last = Bot(3);
    // Team and bodies are kept before the kills and removals, because a seat's number then no
    // longer finds the same bot.
    const int teamOfThird = Bot(2)->team;
    Kill(*Bot(0));
    Kill(*Bot(2));

    // Removing 1 and then 0 makes old seat 2 the new 0 and old 3 the new 1. The pending respawn of
    // old 2 must land in seat 0, while old 0 and old 1 must not return.
    Lobby().RemoveBot(1);
    Lobby().RemoveBot(0);
    Kill(*seatless);
    EXPECT_EQ(Bot(1), last);

    RunFor(4.5f);
    EXPECT_FALSE(Bot(0));
    RunFor(1);
    ASSERT_TRUE(Bot(0));
    EXPECT_EQ(Bot(0)->team, teamOfThird);
    EXPECT_EQ(Manager().LivingCharacters().Count(), 3) << "neither removed bot comes back";
}

TEST_F(MatchFlowTest, AStoredSelectionOutOfRangeReadsAsTheFirst) {
    Preferences::SetInt("SelectedBixel", 99);
    Preferences::SetInt("SelectedSanta", -1);
    LaunchToTitle();
    EXPECT_EQ(Manager().GetSelectedBixel(), 0);
    EXPECT_EQ(Manager().GetSelectedSanta(), 0);
}

TEST_F(MatchFlowTest, PassingTextKeepsItsTurnAndItsPlace) {
    StartMatch(ModeId::BixelBattle);
    const auto announce = [] { Manager().SpawnNotification({}, Color::black, Color::white, "Flag taken"); };
    const auto heights = [] {
        List<float> all;
        for (const auto& banner : World::FindAll<OnScreenNotification>()) all.Add(banner->MyRectum()->position.y);
        return all;
    };
    announce();
    Manager().InGameDebug("first", true);
    RunFor(2);
    announce();
    announce();
    // The large line is taken by "first" and drops this text, while the small line is separate and
    // accepts its own.
    Manager().InGameDebug("dropped", true);
    Manager().InGameSmallDebug("other", false);
    EXPECT_EQ(heights(), (List<float>{0, -100, -200}));
    EXPECT_EQ(Manager().inGameDebug->text, "first");

    RunFor(2);
    EXPECT_EQ(Manager().inGameDebug->text, "");
    EXPECT_EQ(Manager().inGameDebugSmall->text, "other");
    RunFor(1.3f);
    // At 5.3 s the first banner is gone, and the two sent at 2 s have moved up one place of 100
    // each.
    EXPECT_EQ(heights(), (List<float>{0, -100}));
    EXPECT_EQ(Manager().inGameDebugSmall->color, Color::red) << "an enemy's kill";

    // The notice line takes each new notice at once, and each notice's own time empties it.
    Manager().DebugText("You have been kicked.");
    RunFor(1);
    Manager().DebugText("You have disconnected server.");
    EXPECT_EQ(Manager().debugText->text, "You have disconnected server.");
    RunFor(1.9f);
    // Counted from the second notice, the line still stands after 1.9 s and is empty after 2.1 s;
    // the first notice's time must not cut it short.
    EXPECT_EQ(Manager().debugText->text, "You have disconnected server.");
    RunFor(0.2f);
    EXPECT_EQ(Manager().debugText->text, "");
}

} // namespace
} // namespace tolvenar
