/*
 * Kills a Santa bot once in the player's name and once in nobody's, and compares what is booked,
 * shown and logged. SetUp counts the log's kill lines through a listener, which TearDown takes off
 * again. The bot's death counts in both cases, the kill only in the first.
 */
#include "engine/ui/Text.h"
#include "game/santa/Santa.h"
#include "support/PlayTest.h"

namespace tolvenar {
namespace {

/// The player is a Bixel, and a Santa bot stands by.
struct SantaDeathTest : PlayTest {
    void SetUp() override {
        me = PlayBixel(0, ModeId::Classic);
        santa = Bot(0).As<Santa>();
        ASSERT_TRUE(santa);
        killsLogged = 0;
        Log::SetListener([](Log::Level, std::string_view line) { killsLogged += line == "got a kill"; });
    }
    void TearDown() override {
        Log::SetListener({});
        PlayTest::TearDown();
    }
    static int Property(const char* key) { return Network::LocalPlayer().GetInt(key, 0); }

    // Static because the listener captures nothing; SetUp therefore resets it for each test.
    static inline int killsLogged = 0;
    Ref<Bixel> me;
    Ref<Santa> santa;
};

TEST_F(SantaDeathTest, ThePlayersKillIsBookedToldAndLogged) {
    // Read while he is unhurt, as the score is this whole health as damage plus 500.
    const int blow = santa->health;
    Kill(*santa, me->ViewId());
    ASSERT_TRUE(santa->dead);
    EXPECT_EQ(killsLogged, 1);
    EXPECT_EQ(Property("K"), 1);
    EXPECT_EQ(Property("S"), blow + 500) << "the damage and the kill";
    EXPECT_EQ(Manager().FindBot(santa->botId)->deaths, 1);
    const std::string& line = Manager().inGameDebug->text;
    EXPECT_TRUE(line.starts_with("You have ") && line.ends_with(" Santa bot")) << line;
}

TEST_F(SantaDeathTest, AFallIsNoKillOfThePlayers) {
    Kill(*santa);
    ASSERT_TRUE(santa->dead);
    EXPECT_EQ(killsLogged, 0);
    EXPECT_EQ(Property("K"), 0);
    EXPECT_EQ(Manager().FindBot(santa->botId)->deaths, 1);
    EXPECT_TRUE(Manager().inGameDebugSmall->text.ends_with("Santa bot has died")) << Manager().inGameDebugSmall->text;
}

} // namespace
} // namespace tolvenar
