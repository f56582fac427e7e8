// Four machines of random players on a bad line, who come and go through match after match.
#include "engine/scene/World.h"
#include "game/bots/playable/AIPlayableCharacter.h"
#include "support/OnlineTest.h"
#include "support/RandomPlayer.h"
#include "support/Soak.h"

namespace tolvenar {
namespace {

constexpr int machineCount = 4;
/// Each a course of events of its own; `TOLVENAR_SEED` plays another one instead.
constexpr int seedsPlayed = 50;

bool IsSeedChosen() { return std::getenv("TOLVENAR_SEED") != nullptr; }
constexpr float patience = 40; // seconds; enough for an end screen, a lobby's countdown and two loads

class OnlineSoakTest : public OnlineTest, public testing::WithParamInterface<int> {
protected:
    OnlineSoakTest() {
        options.engine.seed = 100 * course;
        expectedRefusals.reset(); // on a slow line, races for an item are common
        takeOversRefused = true;  // of what a joiner takes before it hears that someone has had it a while
    }

    void SeatPlayer(int machine) {
        On(machine, [seed = chance.Next()] { RandomPlayer::SitDown(seed); });
    }

    int Master() {
        for (const int machine : Machines())
            if (On(machine, [] { return Network::InRoom() && Network::IsMaster(); })) return machine;
        throw std::runtime_error("the room has no master");
    }
    bool AllPlay() {
        const auto plays = [] { return Manager().IsPlaying() && !Menu().IsShown(MenuManager::LOADSCREEN); };
        return std::ranges::all_of(Machines(), [&](int machine) { return On(machine, plays); });
    }
    void Note(std::string_view event) const { std::cout << fmt::format("{:.1f} s: {}", clock, event) << std::endl; }

    void StartNextMatch() {
        AwaitAll([] { return Menu().IsShown(MenuManager::CUSTOM) && !Manager().inGame; }, "the lobby", patience);
        RunFor(1);
        Note(On(Master(), [seed = chance.Next()] {
            Rng host(seed);
            CustomLobby& lobby = Lobby();
            while (!lobby.bots.empty()) lobby.RemoveBot(0);
            lobby.ChangeMap(host.Range(0, MapCount()));
            lobby.SelectMode(host.Range(0, host.Chance(0.5f) ? modeCount : 3));
            for (int bots = host.Range(0, 5); bots > 0; --bots) lobby.AddBot();
            lobby.LockGame();
            return fmt::format("{} on {}", lobby.rules.GetSelectedGameMode().name, lobby.rules.GetSelectedMap().name);
        }));
        AwaitAll([] { return Manager().inGame && Menu().IsShown(MenuManager::INGAME); }, "the start", patience);
    }

    /// Someone, the master as often as not, quits or crashes, and soon comes back.
    void LeaveAndReturn() {
        const int machine = chance.Chance(0.4f) ? Master() : chance.Range(0, machineCount);
        const bool crashes = chance.Chance(0.5f);
        Note(fmt::format("machine {} {}", machine, crashes ? "crashes" : "quits"));
        if (crashes) {
            CrashAndRestart(machine);
            OpenMainMenu(machine);
            SeatPlayer(machine);
        } else {
            On(machine, [] { Manager().QuitGame(); });
        }
        RunFor(chance.Range(1.5f, 4));
        Note("it joins");
        On(machine, [this] {
            // The room is shut while a match starts or ends.
            do {
                JoinCustomRoom();
                Await([] { return Network::InRoom() || !Menu().IsShown(MenuManager::CUSTOM); }, "an answer");
            } while (!Network::InRoom());
        });
    }

    void SetResting(bool resting) {
        OnAll([resting] { World::Find<RandomPlayer>()->resting = resting; });
    }

    /// Creatures and fires do not rest, so it is enough that the machines agree at some moment.
    void RestAndCompare() {
        constexpr float longestRest = 20, lookEvery = 0.25f; // seconds
        constexpr float nearEnough = 2;                      // units
        SetResting(true);
        std::string differences;
        for (float rested = 0; rested < longestRest; rested += lookEvery) {
            On(Master(), [] { HaltBots(); }); // again and again, as the dead come back running
            RunFor(lookEvery);
            differences = AllPlay() ? Disagreements(nearEnough) : "not all play";
            if (differences.empty() || !On(Master(), [] { return Manager().IsPlaying(); })) break;
        }
        const bool over = !On(Master(), [] { return Manager().IsPlaying(); });
        Note(over ? "the match is over" : "compared");
        EXPECT_TRUE(over || differences.empty()) << "the machines disagree:\n" << differences;
        On(Master(), [] { ResumeBots(); });
        SetResting(false);
    }

    static void ResumeBots() {
        if (!Manager().IsPlaying()) return;
        for (const Ref<AIPlayableCharacter>& driver : World::FindAll<AIPlayableCharacter>())
            if (const Character& body = *driver->myChar; body.isBot && !body.IsOutOfAction()) {
                driver->SetEnabled(true);
                driver->OnStart();
            }
    }

    void StepOnce() override {
        OnlineTest::StepOnce();
        clock += frameLength;
    }

    const int course = IsSeedChosen() ? soak::Seed() : GetParam();
    Rng chance{static_cast<std::uint64_t>(course)};
    double clock = 0; // seconds of game time
};

TEST_P(OnlineSoakTest, RandomPlayersWhoComeAndGoOnABadLineAgreeWheneverPlayRests) {
    if (IsSeedChosen() && GetParam() != 1) GTEST_SKIP() << "plays the chosen seed alone";
    GatherInLobby({.seats = {{0}, {1}, {0}, {1}}});
    for (const int machine : Machines()) SeatPlayer(machine);
    SetWeather(0.15, 0.1);
    while (clock < 60 * soak::Scale() && !HasFailure()) {
        if (!On(Master(), [] { return Manager().IsPlaying(); })) StartNextMatch();
        RunFor(chance.Range(3, 15));
        for (int leavers = chance.Range(0, 3); leavers > 0; --leavers) {
            LeaveAndReturn();
            RunFor(chance.Range(0.f, 3)); // so the next may go while this one is still loading
        }
        RunFor(chance.Range(3, 10));
        RestAndCompare();
        if (chance.Chance(0.25f)) On(Master(), [] { Manager().netView->Call("GameOver", To::All, 0); });
    }
    Note("done");
}

INSTANTIATE_TEST_SUITE_P(Seeds, OnlineSoakTest, testing::Range(1, seedsPlayed + 1));

} // namespace
} // namespace tolvenar
