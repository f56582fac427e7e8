// Matches on one machine: every mode on every map, and many in a row.
#include "engine/scene/World.h"
#include "game/match/network/BixelNetworkManager.h"
#include "support/MatchTest.h"
#include "support/OnEachMap.h"
#include "support/RandomPlayer.h"
#include "support/Soak.h"

#include <malloc.h>

/// Present only under the address sanitizer, which replaces the heap.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes(); // NOLINT

namespace tolvenar {
namespace {

double HeapBytes() {
    if (__sanitizer_get_current_allocated_bytes) return static_cast<double>(__sanitizer_get_current_allocated_bytes());
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

class BotSoakTest : public MatchTest {
protected:
    BotSoakTest() { options.engine.seed = soak::Seed(); }

    /// No lobby seats eight bots beside a player, so this starts past it.
    void WatchEightBots(GameMode& mode, Map& map) {
        BixelNetworkManager::instance->StartSinglePlayer();
        Menu().LoadMenu(MenuManager::CUSTOM);
        BixelNetworkManager::SetPlayerProperty(BixelNetworkManager::PlayerProperties::TEAM, 0);
        Lobby().bots.assign(GameManager::SEATS, {});
        Lobby().AssignBotTeams(mode);
        Manager().watching = true;
        Manager().StartGameMode(mode, map, Lobby());
        Await([] { return Manager().LivingCharacters().Count() == GameManager::SEATS; }, "eight bots");
    }

    /// From the lobby and back to it.
    void PlayMatch(int map, float seconds) {
        Lobby().ChangeMap(map);
        StartFromLobby();
        if (!RunUntil([] { return !Manager().IsPlaying(); }, seconds)) Manager().GameOver(0);
        Await([] { return Menu().IsShown(MenuManager::CUSTOM); }, "the lobby");
        RunFor(1);
    }
};

using BotSoakOnEachMapTest = OnEachMap<BotSoakTest>;

TEST_P(BotSoakOnEachMapTest, EightBotsPlayEveryModeThatTheMapAllows) {
    LaunchToTitle();
    Map& map = *Lobby().rules.maps[GetParam()];
    int played = 0;
    for (const Ref<CustomGameMode>& each : Lobby().rules.gameMode) {
        if (!each->map.Contains(map)) continue;
        SCOPED_TRACE(each->name);
        WatchEightBots(*each, map);
        std::ignore = RunUntil([] { return !Manager().inGame; }, 10.f * static_cast<float>(soak::Scale()));
        Manager().QuitGame();
        Await([] { return !Scenes::IsLoading(); }, "the menus");
        RunFrames(2);
        ASSERT_EQ(Log::ErrorCount(), errorsBefore);
        ++played;
    }
    EXPECT_GE(played, 3);
}

INSTANTIATE_TEST_SUITE_P(Maps, BotSoakOnEachMapTest, testing::Range(0, MapCount()));

/// The short form stays in the arena; the long one goes round the maps.
TEST_F(BotSoakTest, TwentyMatchesInARowDoNotGrowTheHeap) {
    OpenBotLobby(ModeId::Classic, 7);
    RandomPlayer::SitDown(soak::Seed());
    const int maps = soak::Scale() > 1 ? MapCount() : 1, firstMap = soak::Scale() > 1 ? 0 : MapCount();
    const float seconds = 2.f * static_cast<float>(soak::Scale());

    // Models and sounds are built when first needed, and then kept, as is the model of every character that a bot
    // has played, which the menus read.
    for (const auto* characters : {&Manager().bixelChars, &Manager().santaChars})
        for (const Template& character : *characters) character.Prototype();
    for (int match = 0; match <= maps; ++match) PlayMatch(firstMap + match % maps, seconds);
    const double bytes = HeapBytes();
    const int components = World::FindAll<Component>(Search::All).Count();

    for (int match = 0; match < 20; ++match) PlayMatch(firstMap + match % maps, seconds);
    fmt::print("The heap went from {:.2f} to {:.2f} MB\n", bytes / 1e6, HeapBytes() / 1e6);
    EXPECT_LT(HeapBytes() / bytes, 1.05);
    EXPECT_NEAR(World::FindAll<Component>(Search::All).Count(), components, components / 100.0); // the HUD's pools
}

} // namespace
} // namespace tolvenar
