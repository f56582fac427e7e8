/*
 * Plays whole matches between two machines, from finding a room through voting, playing and
 * leaving to the next match. A test gives the other machine a script with Prepare, starts it with
 * SwitchOn and waits for it with AwaitEnd, while its own body plays the first machine. The two run
 * side by side, so wherever order matters one announces a word and the other awaits it. The
 * fixture's Await helpers cover what the network brings in its own time, such as a team, a page or
 * the other player's character.
 */
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/match/network/BixelNetworkManager.h"
#include "net/client/Network.h"
#include "net/client/NetworkView.h"
#include "support/OnlineTest.h"

namespace tolvenar {
namespace {

class OnlineMatchTest : public OnlineTest {
protected:
    static int OwnTeam() { return BixelNetworkManager::GetNetworkTeam(); }

    // The key is made of the mode's prefix, the side and the outcome, ending for example in
    // SantaWins. It needs a team, since the side is looked up by it.
    static int Stored(const char* outcome) {
        const std::string side = Mode().teams[OwnTeam()].IsSanta() ? "Santa" : "Bixel";
        return Preferences::GetInt(Mode().statsPrefix + side + outcome);
    }

    // Empty while the other player is dead, gone or not yet spawned, as only living characters are
    // searched.
    static Ref<Character> OtherHuman() {
        for (const Ref<Character>& character : Manager().LivingCharacters())
            if (!character->isBot && !character->IsMine()) return character;
        return {};
    }

    void SearchQuickMatch() {
        // Shortened before joining, so that the search runs with 6 seconds from the start.
        QuickLobby().countdown.regularTime = 6;
        Menu().LoadMenu(MenuManager::CLASSIC);
        Network::JoinLobby();
        Await(Network::InRoom, "a room", patience);
    }

    void AwaitTeam() {
        Await([] { return OwnTeam() != -1; }, "a team", patience);
    }

    // The page must be shown and the match left as well, so a page that merely opens over a
    // running game does not count.
    void AwaitPage(int id) {
        Await([id] { return Menu().IsShown(id) && !Manager().inGame; }, "a page", patience);
    }

    void AwaitOtherHuman() {
        Await([] { return static_cast<bool>(OtherHuman()); }, "the other player's character", patience);
    }
};

TEST_F(OnlineMatchTest, TwoPlayersMeetVotePlayAndPlayAgain) {
    // Both machines run this, one as the winner and master, the other as the loser.
    const auto playTwice = [&](bool wins) {
        AwaitMatch();
        EXPECT_EQ(Manager().GetCurrentMode(), QuickLobby().voteOptions[1].mode);
        AwaitOtherHuman();
        EXPECT_NE(OtherHuman()->team, OwnTeam());
        if (wins) {
            AwaitAnnouncement("ready");
            // Sent only after the loser's own GameOver has gone out. If that one had been obeyed,
            // the loser would have the win and the stored counts below would be the other way
            // round.
            Manager().netView->Call("GameOver", To::All, OwnTeam());
        } else {
            Manager().netView->Call("GameOver", To::All, OwnTeam()); // not the master's, so nobody listens
            Announce("ready");
        }
        Await([] { return Manager().inEndGameScreen; }, "the end", patience);
        // The flag compares as a number: the winner has 1 win and 0 losses stored, the loser 0 and
        // 1.
        EXPECT_EQ(Stored("Wins"), wins);
        EXPECT_EQ(Stored("Losses"), !wins);

        AwaitPage(MenuManager::CLASSIC);
        EXPECT_EQ(Network::LocalPlayer().GetInt("v"), -1);
        // Neither player searches again; the second match has to come from the room they are still
        // in.
        AwaitMatch();
        AwaitOtherHuman();
    };
    const Machine guest = Prepare("Ben", [&] {
        SearchQuickMatch();
        QuickLobby().SendVote(1);
        playTwice(false);
        AwaitAnnouncement("again");
    });
    GoOnline("Ann");
    SearchQuickMatch();
    // Longer than the 6 seconds of the countdown, so a lone player would have been sent into a
    // match by now.
    RunFor(8);
    EXPECT_FALSE(Manager().inGame || QuickLobby().IsLocked()) << "one player is not enough";
    SwitchOn(guest);
    playTwice(true);

    // The other script ends on this word, and its leaving makes the one who stays the winner.
    Announce("again");
    Await([] { return Shows("VICTORY!"); }, "the win that the other's leaving brings", patience);
    AwaitEnd(guest);
}

TEST_F(OnlineMatchTest, APrivateRoomShowsAJoinerTheHostsChoicesAndCanKickIt) {
    const Machine guest = Prepare("Ben", [&] {
        JoinCustomRoom("wrong");
        AwaitPage(MenuManager::MAIN);
        EXPECT_FALSE(Network::InRoom());

        JoinCustomRoom("secret");
        // The host and 7 bots fill 8 places. The guest takes one of them, so 6 bots remain and the
        // teams are 4 and 4.
        Await([] { return Lobby().bots.Count() == 6; }, "the bots that still fit", patience);
        const GameMode& mode = Lobby().rules.GetSelectedGameMode();
        EXPECT_EQ(Lobby().gameName->text, "Ann's Game");
        EXPECT_EQ(mode.name, "Bixel Battle");
        EXPECT_EQ(mode.teams[1].team_lives, 3);
        EXPECT_EQ(mode.GetTeams(), (List<int>{4, 4}));
        EXPECT_FALSE(Lobby().switchTeam->IsInteractable());

        // A guest tries to throw out the master. The host must stay, as it still has to do the
        // kicking below.
        Lobby().netView->Call("KickedFromLobby", To::Master, MenuManager::MAIN);
        Announce("seen");
        AwaitPage(MenuManager::MAIN);
        EXPECT_TRUE(Shows("You have been kicked."));
    });
    GoOnline("Ann");
    CreateCustomRoom(ModeId::BixelBattle, 7, "secret");
    CustomGameMode& mode = Lobby().rules.GetSelectedGameMode();
    mode.rules.inputs[1]->SetText("3");
    mode.SyncRules(1);
    Lobby().ChangeSwitching(true);
    SwitchOn(guest);

    // Without this wait the guest could be kicked before it has looked at the lobby.
    AwaitAnnouncement("seen");
    Lobby().KickPlayer(Network::Players()[1]);
    AwaitEnd(guest);
    // The bot that made room does not come back: the host and 6 bots make 7, split 4 and 3.
    EXPECT_EQ(mode.GetTeams(), (List<int>{4, 3}));
}

TEST_F(OnlineMatchTest, ALateJoinerCatchesUpAndCarriesOnAsMaster) {
    constexpr int lostLives = 2;
    const Machine host = Prepare("Ann", [&] {
        CreateCustomRoom(ModeId::BixelBattle, 3);
        StartFromLobby();
        HaltBots();
        for (int life = 0; life < lostLives; ++life) Mode().LoseTeamLife(1);
        // Set after the lives are lost. The guest looks for this mark in the room list, so it
        // joins a match that already has something to catch up on.
        Network::SetRoomProperties({{"map", "running"}});

        AwaitAnnouncement("watching");
        Hold(Key::W);
        RunFor(1.5f);
        Release(Key::W);
        RunFor(1);
        // Announced as a whole number of hundredths, which the guest divides by 100 again.
        Announce("z", static_cast<int>(Human()->object.Position().z * 100));

        AwaitAnnouncement("measured");
        // The bot dies just before the master quits, so its return is left to the guest.
        Kill(*Bot(0));
        RunFor(1);
        Manager().QuitGame();
        RunFor(1);
    });
    GoOnline("Ben");
    SwitchOn(host);
    BixelNetworkManager::JoinLobbyByName(BixelNetworkManager::PUBLIC_LOBBY);
    const auto running = [] {
        return !Network::RoomList().empty() && Network::RoomList()[0].properties.GetText("map") == "running";
    };
    Await(running, "the match", patience);
    JoinCustomRoom();
    AwaitMatch();
    // Two players and three bots, which also gives the teams of 3 and 2.
    Await([] { return Manager().LivingCharacters().Count() == 5; }, "everyone", patience);
    EXPECT_EQ(Mode().teams[1].lives, Mode().teams[1].team_lives - lostLives);
    EXPECT_EQ(Mode().GetTeams(), (List<int>{3, 2}));
    for (int id = 0; id < 3; ++id) EXPECT_EQ(Bot(id)->team, Manager().FindBot(id)->team);

    // Read before the host is told to walk, or the start would already be off.
    const float startZ = OtherHuman()->object.Position().z;
    Announce("watching");
    const float endZ = static_cast<float>(AwaitAnnouncement("z")) / 100;
    RunFor(2);
    EXPECT_GT(std::abs(endZ - startZ), 10);
    EXPECT_NEAR(OtherHuman()->object.Position().z, endZ, 1);
    Announce("measured");

    Await(Network::IsMaster, "the hand-over", patience);
    EXPECT_FALSE(Bot(0));
    Await([] { return static_cast<bool>(Bot(0)); }, "the dead bot's return");
    EXPECT_FALSE(OtherHuman());
    AwaitEnd(host);
}

TEST_F(OnlineMatchTest, SomeoneWhoJoinsDuringTheEndScreenPlaysTheNextMatch) {
    const Machine guest = Prepare("Ben", [&] {
        JoinCustomRoom();
        AwaitTeam();
        AwaitMatch();
        EXPECT_EQ(Lobby().bots.Count(), 2);
        EXPECT_EQ(Mode().GetTeams(), (List<int>{2, 2}));
    });
    GoOnline("Ann");
    CreateCustomRoom(ModeId::BixelBattle, 2);
    StartFromLobby();
    Manager().GameOver(0);
    // Holds the end screen open for as long as the guest may need to join; the 0 further down then
    // closes it.
    Manager().EndGameCountdown(patience);
    SwitchOn(guest);
    Await([] { return Network::Players().Count() == 2; }, "the joiner", patience);
    Manager().EndGameCountdown(0);
    AwaitPage(MenuManager::CUSTOM);
    StartFromLobby();
    AwaitEnd(guest);
}

TEST_F(OnlineMatchTest, LosingTheServiceLeadsToTheTitleFromWhereOneCanPlayAgain) {
    GoOnline("Ann");
    CreateCustomRoom(ModeId::Classic, 1);
    StartFromLobby();
    // The match is paused when the service goes, and the pause must not last into the next match.
    Press(Key::Escape);
    service.reset();
    AwaitPage(MenuManager::TITLE);
    EXPECT_EQ(Manager().debugText->text, "You have disconnected server.");
    Await([] { return Scenes::Current() == GameManager::MENU_SCENE; }, "the menu scene");
    RunFrames(2);

    StartMatch(ModeId::Classic, 1);
    EXPECT_FALSE(Menu().paused);
    EXPECT_EQ(Manager().LivingCharacters().Count(), 2);
}

} // namespace
} // namespace tolvenar
