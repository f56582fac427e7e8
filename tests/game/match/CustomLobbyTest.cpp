/*
 * Works the custom lobby through its buttons, its methods and its network calls, and checks that
 * team sizes, seat names and the chosen mode and map stay consistent. Each test opens a bot lobby
 * first; two helpers then read the team sizes from the selected mode and the names from the seats,
 * to be compared with what an action should leave. Selecting a mode spreads the same people over
 * its teams, and choosing a map can change the mode, so the order of the steps within a test
 * matters.
 */
#include "content/match/Modes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/match/chat/RoomChat.h"
#include "game/match/network/BixelNetworkManager.h"
#include "net/client/Network.h"
#include "net/client/NetworkView.h"
#include "support/MatchTest.h"

namespace tolvenar {
namespace {

class CustomLobbyTest : public MatchTest {
protected:
    static List<int> Counts() { return Lobby().rules.GetSelectedGameMode().GetTeams(); }

    static List<std::string> Seats(int count) {
        List<std::string> names;
        // A free seat reads as "Searching..."; count must not exceed the lobby's seats.
        for (int seat = 0; seat < count; ++seat) names.Add(Lobby().players[seat].name->text);
        return names;
    }

    /// Replaces the lobby's maps by a record for each id, with each mode on the maps that it is made for.
    static void OfferEveryMap() {
        CustomLobby::Rules& rules = Lobby().rules;
        rules.maps.clear();
        for (int id = 0; id < MapCount(); ++id) {
            rules.maps.Add(Manager().object.AddChild("Map").Add<Map>());
            rules.maps[id]->id = id;
        }
        for (int id = 0; id < modeCount; ++id) {
            rules.gameMode[id]->map.clear();
            SetUpMode(*rules.gameMode[id], static_cast<ModeId>(id), rules.maps);
        }
    }
};

TEST_F(CustomLobbyTest, BotsFillTheSeatsWithinEachModesLimits) {
    OpenBotLobby(ModeId::Classic, 9);
    EXPECT_EQ(Lobby().gameName->text, "Bot Game");
    // Nine bots are asked for, but seven and the player already make 8, the 7 and 1 that Classic
    // holds.
    EXPECT_EQ(Lobby().bots.Count(), 7);
    EXPECT_EQ(Counts(), (List<int>{7, 1}));

    Lobby().SelectMode(static_cast<int>(ModeId::BixelBattle));
    EXPECT_EQ(Counts(), (List<int>{4, 4}));
    Lobby().SelectMode(static_cast<int>(ModeId::FreeForAll));
    EXPECT_EQ(Counts(), List<int>(GameManager::SEATS, 1));
}

TEST_F(CustomLobbyTest, SeatButtonsMoveAndRemoveBots) {
    OpenBotLobby(ModeId::BixelBattle, 3);
    EXPECT_EQ(Seats(5), (List<std::string>{"Player", "Bot 2", "Bot 1", "Bot 3", "Searching..."}));
    EXPECT_FALSE(Lobby().players[0].kick->object.IsActive());

    Lobby().players[2].kick->Submit();
    // Bots are named by their place in the list: kicking Bot 1 turns Bot 2 and Bot 3 into Bot 1
    // and Bot 2.
    EXPECT_EQ(Seats(4), (List<std::string>{"Player", "Bot 1", "Bot 2", "Searching..."}));
    Lobby().players[1].switchTeam->Submit();
    EXPECT_EQ(Counts(), (List<int>{1, 2}));
}

TEST_F(CustomLobbyTest, ATeamRequestMovesItsSenderFromItsRealTeam) {
    OpenBotLobby(ModeId::Classic);
    Lobby().netView->Call("AssignTeam", To::Master, 1, Network::LocalPlayer());
    EXPECT_EQ(BixelNetworkManager::GetNetworkTeam(), 1);
    EXPECT_EQ(Counts(), (List<int>{0, 1}));

    Lobby().LockGame();
    Lobby().RequestNewTeam();
    Lobby().AddBot();
    EXPECT_EQ(Counts(), (List<int>{0, 1})) << "nothing changes during the lock";
}

TEST_F(CustomLobbyTest, SwitchingTeamTakesABotsSeatOrSaysWhyNot) {
    OpenBotLobby(ModeId::Classic, 7);
    ASSERT_EQ(Counts(), (List<int>{7, 1}));
    const auto santaBots = [] { return std::ranges::count(Lobby().bots, 1, &GameLobby::Bot::team); };
    ASSERT_EQ(santaBots(), 1);
    // Both teams are full, so the player can only trade places with the Santa bot, which leaves 7
    // and 1 as they were.
    Click("Switch Team");
    EXPECT_EQ(BixelNetworkManager::GetNetworkTeam(), 1) << "the bot gives up the Santa's seat";
    EXPECT_EQ(santaBots(), 0);
    EXPECT_EQ(Counts(), (List<int>{7, 1}));
    Click("Switch Team");
    EXPECT_EQ(BixelNetworkManager::GetNetworkTeam(), 0);
    EXPECT_EQ(Counts(), (List<int>{7, 1}));

    // With no bot to change places with, a full team is said to be full.
    while (!Lobby().bots.empty()) Lobby().RemoveBot(0);
    Lobby().rules.GetSelectedGameMode().teams[1].players = 1; // as if another player held it
    Click("Switch Team");
    EXPECT_EQ(BixelNetworkManager::GetNetworkTeam(), 0);
    EXPECT_TRUE(Shows("The other team is full."));
}

TEST_F(CustomLobbyTest, TheChatLeavesTheSeatsInSight) {
    OpenBotLobby(ModeId::Classic, 3);
    for (const char* label : {"Chat", "Write"}) Click(label);
    Type("Hello");
    Press(Key::Enter);
    const Ref<SceneObject> box = Manager().object.Get<RoomChat>()->chatBox;
    ASSERT_TRUE(box->IsActiveInScene());
    const Area chat = UiRect::FrameOf(*box).OnScreen();
    for (const GameLobby::Slot& seat : Lobby().players) {
        const Area shown = UiRect::FrameOf(seat.name->object).OnScreen();
        // An empty overlap means that no part of the chat box covers this seat's name.
        EXPECT_TRUE(chat.Within(shown).IsEmpty()) << seat.name->text;
    }
}

TEST_F(CustomLobbyTest, BackFromABotGameReturnsToSinglePlayer) {
    OpenBotLobby(ModeId::Classic, 1);
    Click("Back");
    EXPECT_TRUE(Menu().IsShown(MenuManager::SINGLEPLAYER));
    EXPECT_FALSE(Network::InRoom());
}

TEST_F(CustomLobbyTest, NoChoiceLeavesAModeOnAMapWithoutItsObjectives) {
    OpenBotLobby();
    OfferEveryMap();
    // Held by reference, so choice reads the selection as it stands after each step.
    const CustomLobby::Rules& rules = Lobby().rules;
    const auto choice = [&] { return std::pair(rules.selectedMode, rules.selectedMap); };
    // Each step starts from what the one before left. Picking mode 3 on map 1 moves to map 3,
    // picking map 1 under mode 3 falls back to mode 0, and picking mode 4 on map 4 keeps the map,
    // because that pair fits.
    const struct {
        bool isMode;
        int value;
        std::pair<int, int> modeAndMap;
    } steps[] = {
        {false, 1, {0, 1}}, {true, 3, {3, 3}},  {true, 2, {2, 0}}, {true, 3, {3, 3}},
        {false, 1, {0, 1}}, {false, 4, {0, 4}}, {true, 4, {4, 4}}, {false, 2, {0, 2}},
        {true, 6, {6, 5}},  {false, 5, {6, 5}}, {true, 5, {5, 4}}, {false, 3, {0, 3}},
    };
    for (const auto& [isMode, value, modeAndMap] : steps) {
        isMode ? Lobby().SelectMode(value) : Lobby().ChangeMap(value);
        EXPECT_EQ(choice(), modeAndMap) << (isMode ? "mode " : "map ") << value;
        // The room's property must follow even when a map choice is what changed the mode.
        EXPECT_EQ(Network::RoomProperties().GetText("mode"), rules.GetSelectedGameMode().name);
    }
}

TEST_F(CustomLobbyTest, CallsWithBadIndicesChangeNothing) {
    OpenBotLobby(ModeId::BixelBattle, 1);
    NetworkView& view = *Lobby().netView;
    for (const int bad : {-2, 99}) {
        for (const char* call : {"ChangeGameModeRPC", "ChangeMapRPC", "SetTeam", "RemoveBotRPC", "KickedFromLobby"})
            view.Call(call, To::All, bad);
        for (const char* call : {"LockCustomGame", "SwitchBotTeam"}) view.Call(call, To::All, 0, bad);
        for (const char* call : {"StartGame", "SyncTeams", "SyncVoteOptions"}) view.Call(call, To::All, List<int>{bad});
        // Here the bad index stands behind a 0, so checking the first entry alone would not be
        // enough.
        view.Call("StartGame", To::All, List<int>{0, bad});
        view.Call("RandomizeVoteOptions", To::All, List<int>{bad, 0}, List<int>{});
        view.Call("LockGame", To::All, bad, 1.f);
        view.Call("StartCountdown", To::All, static_cast<float>(bad));
    }
    // Longer than the lock, so a match that one of the calls had started would be under way by
    // now.
    RunFor(GameLobby::LOCK_TIME + 1);
    EXPECT_FALSE(Manager().inGame);
    EXPECT_EQ(Counts(), (List<int>{1, 1}));
    EXPECT_EQ(Seats(2), (List<std::string>{"Player", "Bot 1"}));
}

} // namespace
} // namespace tolvenar
