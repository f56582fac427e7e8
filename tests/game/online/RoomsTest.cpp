// Finding each other, by the pages that a player uses.
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/match/network/BixelNetworkManager.h"
#include "support/OnlineTest.h"

namespace tolvenar {
namespace {

/// Sits beside a lobby, and notes the team lock and the bots that it hears of.
class LobbyEar : public Component {
public:
    static inline List<std::string> heard;

    static void DeclareCalls(Calls<LobbyEar>& calls) {
        calls.Add("DisableSwitchingRPC", &LobbyEar::Lock, From::Master);
        calls.Add("SyncBot", &LobbyEar::Bot, From::Master);
    }

private:
    void Lock(bool locked) { heard.Add(locked ? "locked" : "free"); }
    void Bot(int) { heard.Add("bot"); }
};

class RoomsTest : public OnlineTest {
protected:
    static int OwnTeam() { return BixelNetworkManager::GetNetworkTeam(); }

    static int Stored(const char* outcome) {
        const std::string side = Mode().teams[OwnTeam()].IsSanta() ? "Santa" : "Bixel";
        return Preferences::GetInt(Mode().statsPrefix + side + outcome);
    }

    void AwaitText(std::string_view text, float limit = 10) {
        Await([&] { return Shows(text); }, text, limit);
    }

    void Fill(std::string_view field, std::string text) {
        Click(field);
        Type(std::move(text));
    }

    void AwaitCharacters(int count) {
        AwaitAll([count] { return Human() && Manager().LivingCharacters().Count() == count; }, "a match", 40);
        ExpectAgreement();
    }

    void SearchQuickMatch(int machine) {
        On(machine, [this] {
            Click("Quick Match");
            Await(Network::InRoom, "a room");
        });
    }

    static inline std::string log;
};

TEST_F(RoomsTest, TwoPlayersMeetByQuickMatchVotePlayAndPlayAgain) {
    SearchQuickMatch(GoOnline());
    RunFor(QuickLobby().countdown.regularTime + 1);
    EXPECT_FALSE(Manager().inGame || QuickLobby().IsLocked()) << "one player is not enough";
    SearchQuickMatch(GoOnline());
    On(1, [this] { Click("Vote 2"); });
    AwaitText("1 votes");
    AwaitCharacters(2);
    OnAll([] { EXPECT_EQ(Manager().GetCurrentMode(), QuickLobby().voteOptions[1].mode); });

    const std::string room = Network::RoomName();
    constexpr float longestMatch = 300; // seconds
    const auto killGuest = [this] {
        if (On(1, [] { return static_cast<bool>(Human()); })) Kill(*CharacterOf(1), IdOf(0));
        RunFor(0.5f);
        return Manager().inEndGameScreen;
    };
    Await(killGuest, "the end", longestMatch);
    OnAll([] {
        EXPECT_TRUE(Shows(Network::IsMaster() ? "VICTORY!" : "DEFEAT!"));
        EXPECT_EQ(Stored("Wins"), Network::IsMaster());
        EXPECT_EQ(Stored("Losses"), !Network::IsMaster());
    });

    AwaitAll([] { return Shows("Vote for the next game") && !Shows("1 votes"); }, "the next vote");
    AwaitCharacters(2);
    EXPECT_EQ(Network::RoomName(), room);

    // A third comes in by the same button, and when the others have gone the match is hers.
    SearchQuickMatch(GoOnline());
    AwaitCharacters(3);
    PullPlug(1);
    On(0, [] { Manager().QuitGame(); });
    On(2, [this] { AwaitText("VICTORY!"); });
}

TEST_F(RoomsTest, APrivateRoomNeedsItsPasswordShowsTheHostsChoicesAndCanKick) {
    Log::SetListener([](Log::Level, std::string_view line) { log += line; });
    GoOnline();
    Click("Custom Games");
    AwaitText("No games here yet");
    Click("Create Game");
    Fill("Name of the game", "No crap here");
    Fill("Password", "sesame");
    for (const char* label : {"Bixel Battle", "Fewer Players", "Create"}) Click(label);
    for (int bots = 0; bots < 7; ++bots) Click("Add Bot");
    for (const char* label : {"More Red lives", "Lock teams"}) Click(label);
    const int lives = Lobby().rules.GetSelectedGameMode().teams[1].team_lives;

    On(GoOnline(), [this, lives] {
        for (const char* label : {"Custom Games", "Private"}) Click(label);
        for (const char* text : {"No **** here", "Bixel Battle", "7/7"}) AwaitText(text); // six bots hold seats
        EXPECT_EQ(Network::RoomList()[0].properties.GetText("p"), "");
        Click("Join");
        Type("open up");
        Press(Key::Enter);
        AwaitText("That is not the password.");
        EXPECT_FALSE(Network::InRoom());

        Type("sesame");
        EXPECT_FALSE(Shows("sesame"));
        Click("Join");
        Await([] { return Lobby().bots.Count() == 6; }, "the bots that still fit");
        const GameMode& mode = Lobby().rules.GetSelectedGameMode();
        EXPECT_EQ(mode.name, "Bixel Battle");
        EXPECT_EQ(mode.teams[1].team_lives, lives);
        EXPECT_EQ(mode.GetTeams(), (List<int>{4, 4}));
        EXPECT_FALSE(Lobby().switchTeam->IsInteractable());
    });

    RunFor(0.5f);
    for (int seat = 1; const GameLobby::Slot& slot : Lobby().players) {
        if (slot.player && !slot.player.IsLocal()) Click(fmt::format("Kick seat {}", seat));
        ++seat;
    }
    On(1, [this] {
        AwaitText("You have been kicked.");
        EXPECT_TRUE(Menu().IsShown(MenuManager::MAIN));
    });
    Await([] { return Network::Players().Count() == 1; }, "the guest to go");
    OnAll([] { EXPECT_EQ(log.find("sesame"), std::string::npos); });
}

TEST_F(RoomsTest, AJoinerHearsThatTheTeamsAreLockedAgainAfterTheBots) {
    GatherInLobby({.seats = {{0}}, .bots = 2});
    Lobby().ChangeSwitching(true);
    const List<std::string> heard = On(GoOnline(), [this] {
        Lobby().object.Add<LobbyEar>();
        JoinCustomRoom();
        Await([] { return LobbyEar::heard.Count() >= 4; }, "the host's word");
        RunFor(0.5f);
        return LobbyEar::heard;
    });
    EXPECT_EQ(heard, (List<std::string>{"locked", "bot", "bot", "locked"}));
}

TEST_F(RoomsTest, SomeoneWhoJoinsDuringTheEndScreenPlaysTheNextMatch) {
    StartOnline({.seats = {{0}}, .bots = 2});
    Manager().GameOver(0);
    On(GoOnline(), [this] {
        for (const char* label : {"Custom Games", "Join"}) Click(label);
        Await([] { return OwnTeam() != -1; }, "a team");
    });
    StartTogether();
    HaltBots();
    ExpectAgreement();
    EXPECT_EQ(Mode().GetTeams(), (List<int>{2, 2}));
}

TEST_F(RoomsTest, WithoutAServiceTheOnlineButtonsTryAgainAndSayWhenTheyFail) {
    StopService();
    SwitchOn();
    for (const char* label : {"Play", "Custom Games"}) Click(label);
    AwaitText("No connection");
    Click("OK");

    StartService();
    Click("Quick Match");
    GoOnline();
    AwaitText("2 Players Online");
    Click("Custom Games");
    AwaitText("Create Game");
}

} // namespace
} // namespace tolvenar
