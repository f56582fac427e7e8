// How a bot plays a seat that a person could play.
#include "game/bots/playable/AIBixel.h"
#include "support/PlayTest.h"

namespace tolvenar {
namespace {

using PlayableBotTest = PlayTest;

/// Against a tough enemy that stands its ground, such as the ghost captain, a fight on the spot would last a minute.
TEST_F(PlayableBotTest, ABotThatClosesInOnAnEnemyWhoHoldsOutFightsOnOnTheMove) {
    Bixel& me = PlayBixel(0, ModeId::FreeForAll);
    me.SetMaxHealth(100'000);
    Bixel& bot = *Bot(0).As<Bixel>();
    Stand(bot, {0, 0, 20});
    bot.bot->kiteChance = 0; // it closes in
    bot.bot->Restart();
    bot.bot->PossiblySwitchTarget(Human());

    Vec3 spot = bot.object.Position();
    float since = Time::Now(), longestStay = 0;
    std::ignore = RunUntil(
        [&] {
            if (Distance(bot.object.Position().Flat(), spot.Flat()) > 6) {
                spot = bot.object.Position();
                since = Time::Now();
            }
            longestStay = std::max(longestStay, Time::Now() - since);
            return false;
        },
        60);
    EXPECT_LT(longestStay, 15);
    EXPECT_LT(me.health, me.maxHealth - 50) << "it fought on";
    EXPECT_EQ(bot.bot->currentEnemy, Human());
}

} // namespace
} // namespace tolvenar
