/*
 * Checks that several machines in one match agree on a Bixel's buffs, climbing, walk, booked kills
 * and place. The tests act on this machine or, through On, on another, and read a copy there by
 * view id. News takes time to cross, so a short RunFor comes before a comparison. Where stored
 * values are compared, they are read beforehand, and only the change counts.
 */
#include "content/world/Zones.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/platform/Preferences.h"
#include "game/characters/StaticStrings.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/match/Match.h"
#include "game/match/modes/GameMode.h"
#include "game/match/modes/Map.h"
#include "support/OnlineTest.h"

namespace tolvenar {
namespace {

using BixelOnlineTest = OnlineTest;

TEST_F(BixelOnlineTest, ALatePlayerGetsBuffsWithWhatIsLeftOfThem) {
    constexpr Vec3 spot{0, 0, 15};
    furnishArena = [&](Scene& scene) {
        scene.Place(FreezerZoneOf({8, 8, 8}), spot);
        scene.Place(FireZoneOf({8, 8, 8}), spot);
    };
    StartOnline();
    const int id = IdOf(0);
    // Health, bonus and whether it can be eaten, packed into one value so that a single comparison
    // shows all three.
    const auto state = [id] {
        const auto bixel = NetworkView::Find<Bixel>(id);
        return std::array{bixel->health, bixel->extraHealth, static_cast<int>(bixel->canBeEaten)};
    };
    Stand(*Human(), spot);
    RunFor(5);
    Human()->SendHit(2, {}, {}, Health::environment);
    const int late = JoinLate();
    RunFor(1);
    // The hit of 2 came out of the bonus, so health is still full and 3 of the bonus are left. A
    // joiner given a fresh bonus would show more.
    EXPECT_EQ(On(late, state), (std::array{Human()->maxHealth, 3, 0}));

    ASSERT_TRUE(RunUntil([&] { return state()[1] == Bixel::noBonus; }, 30));
    RunFor(0.5f);
    // The joiner's buffs must end with the owner's. Had they started anew at the joining, they
    // would still be running.
    EXPECT_EQ(On(late, state), (std::array{Human()->maxHealth, Bixel::noBonus, 1}));
}

TEST_F(BixelOnlineTest, ABixelLettingGoOfALedgeIsHeldUntilItsOwnerSaysHowItFlips) {
    StartOnline();
    const int id = IdOf(0);
    const auto disabled = [id] { return NetworkView::Find<Bixel>(id)->disabled; };
    const Vec3 ledge = Human()->object.Position() + Vec3::up * 12;
    Human()->netView->Call("StartClimbing", To::All, ledge + Vec3::down * 2.1f, ledge + Vec3::left,
                           ledge + Vec3::right);
    RunFor(0.5f);
    // Sent apart from the flip, so that there is a gap to look into: for these 0.3 seconds machine
    // 1 must keep its copy disabled.
    Human()->netView->Call("StopClimbing", To::Others);
    RunFor(0.3f);
    EXPECT_TRUE(On(1, disabled));
    Human()->netView->Call("FlipStyle", To::Others, -1, 0.5f);
    RunFor(0.3f);
    EXPECT_FALSE(On(1, disabled));
}

TEST_F(BixelOnlineTest, ABixelBotOnFootShowsItsWalkOnEveryMachineEvenWhileItGetsNowhere) {
    StartOnline({.bots = 1});
    const Ref<Bixel> bot = Bot(0).As<Bixel>();
    ASSERT_TRUE(bot);
    bot->rbMove->speed = 0; // its agent is on, and goes at no speed
    RunFor(1);
    // Makes sure of the case: with the agent on and its velocity zero, the walk cannot be told
    // from the speed.
    ASSERT_TRUE(bot->agent->IsEnabled());
    ASSERT_EQ(bot->agent->Velocity(), Vec3::zero);
    const int id = bot->ViewId();
    for (const int machine : {0, 1})
        EXPECT_EQ(On(machine, [id] { return NetworkView::Find<Bixel>(id)->anim->GetInt(StaticStrings::WALKING); }), 1)
            << "machine " << machine;
}

/// This machine's stored knock-outs and deaths of Bixels in the running mode.
std::array<int, 2> StoredBixelTallies() {
    // The keys start with the prefix of the mode, and the preferences are those of the machine
    // that runs this, so it has to be called through On.
    const std::string prefix = Match::Get().GetCurrentMode()->statsPrefix;
    return {Preferences::GetInt(prefix + "BixelKOs"), Preferences::GetInt(prefix + "BixelDeaths")};
}

TEST_F(BixelOnlineTest, AKnockOutIsStoredOnlyByThePlayerWhoMadeItAndABotsKillByNobody) {
    StartOnline({.bots = 2});
    const Ref<Character> killer = Bot(0), victim = Bot(1);
    ASSERT_TRUE(killer && victim);
    const auto stored = [] { return StoredBixelTallies(); };
    // Earlier matches may have left counts behind, so the tallies are compared with these.
    const std::array before{On(0, stored), On(1, stored)};

    Kill(*victim, killer->ViewId()); // both bots play on the host, and what they do is not his player's doing
    RunFor(0.5f);
    ASSERT_TRUE(victim->dead);
    EXPECT_EQ(On(0, stored), before[0]) << "the host's tally counts what his player did";
    EXPECT_EQ(On(1, stored), before[1]);

    // Now a player makes the kill, from machine 1: one knock-out more there, and nothing on the
    // host, although the bot that fell was his.
    Kill(*killer, IdOf(1));
    RunFor(0.5f);
    ASSERT_TRUE(killer->dead);
    EXPECT_EQ(On(0, stored), before[0]);
    EXPECT_EQ(On(1, stored), (std::array{before[1][0] + 1, before[1][1]}));

    // The host's own Bixel falls, so his deaths go up by one, and machine 1 stands at two
    // knock-outs.
    Kill(*Human(), IdOf(1));
    RunFor(0.5f);
    EXPECT_EQ(On(0, stored), (std::array{before[0][0], before[0][1] + 1}));
    EXPECT_EQ(On(1, stored), (std::array{before[1][0] + 2, before[1][1]}));
}

TEST_F(BixelOnlineTest, AWinnerInSantasFistIsNotEaten) {
    StartOnline({.mode = ModeId::Classic});
    const int id = IdOf(0);
    // The call comes from machine 1, whose character does the grabbing, and names the host's Bixel
    // as the one to be eaten.
    On(1, [id] { Human()->netView->Call("EatBixel", To::All, id); });
    const Ref<Bixel> me = Human().As<Bixel>();
    ASSERT_TRUE(RunUntil([&] { return me->beingEaten; }));
    Kill(*CharacterOf(1));
    RunFor(2);
    ASSERT_TRUE(Manager().inEndGameScreen);
    // Being held hangs the Bixel under another object, so having no parent shows that it was let
    // go.
    EXPECT_FALSE(me->IsOutOfAction() || me->object.Parent());
}

TEST_F(BixelOnlineTest, TwoPlayersWhoStartOnOneSpotStandStillSideBySideOnEveryMachine) {
    constexpr Vec3 spot{0, 3, 0};
    GatherInLobby({.seats = {{0}, {0}}});
    // Done on all machines and before the start, so that none of them still has another blue spawn
    // to put a Bixel at.
    OnAll([spot] {
        for (Map::Spawns& spawns : Lobby().rules.maps.back()->spawns) spawns.blueSpawns = {spot};
    });
    StartTogether();
    RunFor(8);
    // Each owner shoves its own body out of the other's copy; were both shoved the same way, they would go on
    // shoving each other off across the map for as long as they stand.
    for (const int machine : Machines()) {
        const int id = IdOf(machine);
        const auto place = [id] { return NetworkView::Find<Character>(id)->object.Position(); };
        // Staying within 4 of the spot rules out drifting off together. The next check rules out
        // copies that stand elsewhere than their owners' bodies.
        EXPECT_LT(Distance(place().Flat(), spot.Flat()), 4) << "machine " << machine;
        EXPECT_LT(Distance(On(1, place), place()), 1) << "machine " << machine;
    }
}

} // namespace
} // namespace tolvenar
