// How a bot plays a seat that a person could play.
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "game/bots/playable/AIBixel.h"
#include "game/bots/playable/AISanta.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/santa/Santa.h"
#include "support/Blocks.h"
#include "support/PlayTest.h"

namespace tolvenar {
namespace {

using PlayableBotTest = PlayTest;

/// Against a tough enemy that stands its ground, such as the ghost captain, a fight on the spot would last a minute.
TEST_F(PlayableBotTest, ABotThatClosesInOnAnEnemyWhoHoldsOutFightsOnOnTheMove) {
    Bixel& me = PlayBixel(0, ModeId::FreeForAll);
    // So much health that the player cannot fall and end the fight within the minute.
    me.SetMaxHealth(100'000);
    Bixel& bot = *Bot(0).As<Bixel>();
    Stand(bot, {0, 0, 20});
    bot.bot->kiteChance = 0; // it closes in
    bot.bot->Restart();
    bot.bot->PossiblySwitchTarget(Human());

    // The place where the bot last settled and the time it got there. Together they measure its
    // stays.
    Vec3 spot = bot.object.Position();
    float since = Time::Now(), longestStay = 0;
    std::ignore = RunUntil(
        [&] {
            // A stay ends once the bot is more than 6 away on the ground, so hopping about within
            // that circle still counts as standing.
            if (Distance(bot.object.Position().Flat(), spot.Flat()) > 6) {
                spot = bot.object.Position();
                since = Time::Now();
            }
            longestStay = std::max(longestStay, Time::Now() - since);
            // Never satisfied, so RunUntil samples the whole 60 seconds, and its result says
            // nothing and is dropped.
            return false;
        },
        60);
    EXPECT_LT(longestStay, 15);
    EXPECT_LT(me.health, me.maxHealth - 50) << "it fought on";
    EXPECT_EQ(bot.bot->currentEnemy, Human());
}

TEST_F(PlayableBotTest, ASantaBotPausesAfterFiveSecondsOfChasingAndThenChasesForTwoAndAHalfToTenSeconds) {
    Bixel& me = PlayBixel(0, ModeId::Classic);
    me.SetMaxHealth(100'000);
    Santa& santa = *Bot(0).As<Santa>();
    AISanta& driver = *santa.object.Get<AISanta>();
    driver.extraAttacks.clear(); // it neither grabs nor shoots the player away
    Stand(santa, {0, 0, 30});
    driver.SetEnabled(true);
    driver.OnStart();
    driver.PossiblySwitchTarget(Human());
    // Taken right after the start, since the five seconds of the first chase run from there.
    const float from = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return driver.pausing; }, 6));
    EXPECT_NEAR(Time::Now() - from, 5, 0.1f);
    const float pause = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return !driver.pausing; }, 4.5f));
    // The pause lasts at least 1.5 seconds. The 0.05 allows for the frames in which its start and
    // end are noticed.
    EXPECT_GE(Time::Now() - pause, 1.5f - 0.05f);
    EXPECT_GE(driver.chaseTime, 2.5f);
    EXPECT_LE(driver.chaseTime, 10);
    // The timer starts again with the new chase, whose length was drawn between 2.5 and 10.
    EXPECT_LT(driver.chaseTimer, 0.1f);
}

TEST_F(PlayableBotTest, ASantaBotsDifficultySetsItsHealthAndWaitsAndOnlyTheTutorialsIsKept) {
    PlayBixel(0, ModeId::Classic);
    Santa& santa = *Bot(0).As<Santa>();
    AISanta& driver = *santa.object.Get<AISanta>();
    struct Row {
        int difficulty, health;
        float handGrabWaitTime, basicWaitTime;
        int kept;
    };
    // The last row gives a difficulty that has no settings of its own: 7 must end up with the
    // values of the tutorial and be kept as TUTORIAL.
    for (const Row row : {Row{AISanta::HARD, 200, 0.1f, 1, -1000}, Row{AISanta::MED, 150, 0.25f, 2.5f, -1000},
                          Row{AISanta::TUTORIAL, 25, 1, 4, AISanta::TUTORIAL}, Row{7, 25, 1, 4, AISanta::TUTORIAL}}) {
        SCOPED_TRACE(row.difficulty);
        // One Santa goes through all rows, so each must overwrite both health and maximum, also
        // downwards, as from 150 to 25. The values are read a frame later, once the started
        // routine has run.
        driver.Start(driver.SetDifficulty(row.difficulty));
        RunFrames(1);
        EXPECT_EQ(santa.health, row.health);
        EXPECT_EQ(santa.maxHealth, row.health);
        EXPECT_FLOAT_EQ(driver.handGrabWaitTime, row.handGrabWaitTime);
        EXPECT_FLOAT_EQ(driver.basicWaitTime, row.basicWaitTime);
        EXPECT_EQ(driver.myDifficulty, row.kept);
    }
}

TEST_F(PlayableBotTest, ASantaBotStandsStillWhileItsHandReachesOut) {
    PlayBixel(0, ModeId::Classic);
    Santa& santa = *Bot(0).As<Santa>();
    AISanta& driver = *santa.object.Get<AISanta>();
    driver.extraAttacks.clear();
    driver.handGrabWaitTime = 1;
    driver.SetEnabled(true);
    driver.OnStart();
    RunFrames(2);
    // Without this the checks below would also pass for an agent that was never on.
    ASSERT_TRUE(santa.agent->IsEnabled());
    santa.anim->SetTrigger("Grab");
    RunFrames(3);
    EXPECT_FALSE(santa.agent->IsEnabled());
    // The wait is set to 1 second: after about 0.8 the agent must still be off, after about 1.1 on
    // again.
    RunFor(0.8f);
    EXPECT_FALSE(santa.agent->IsEnabled());
    RunFor(0.3f);
    EXPECT_TRUE(santa.agent->IsEnabled());
}

/// As a player's look does, a wall stops a Santa bot's reach: it goes only for a Bixel in sight.
TEST_F(PlayableBotTest, ASantaBotReachesOnlyForABixelInSight) {
    Bixel& me = PlayBixel(0, ModeId::Classic);
    Santa& santa = *Bot(0).As<Santa>();
    AISanta& driver = *santa.object.Get<AISanta>();
    // With the grab as the one attack left, its cooldown at index 0 tells whether the bot has
    // tried to reach.
    driver.extraAttacks.RemoveIf([](const AISanta::Attack& attack) { return attack.name != "HandGrab"; });
    ASSERT_EQ(driver.extraAttacks.Count(), 1);
    santa.rbMove->speed = 0; // it stays on its side of the wall
    Stand(santa, {0, 0, 20});
    // The wall reaches from z = 4 to 6 and 30 to either side, across the way from the Santa at z =
    // 20 to the player.
    BoxCollider& wall = blocks::Box({0, 20, 5}, {60, 40, 2});
    driver.SetEnabled(true);
    driver.OnStart();
    driver.PossiblySwitchTarget(Human());
    RunFor(0.5f);
    EXPECT_FALSE(santa.GetBixelTarget());
    EXPECT_FALSE(driver.extraAttacks[0].cooldown) << "nor is the grab spent";

    // Nothing else changes, so a grab within the next second shows that the wall was all that held
    // it back.
    wall.object.Destroy();
    EXPECT_TRUE(RunUntil([&] { return santa.GetBixelTarget() == &me; }, 1));
}

} // namespace
} // namespace tolvenar
