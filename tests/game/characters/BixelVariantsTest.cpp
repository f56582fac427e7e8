// Every ability of every Bixel, played with the mouse and the keyboard while the victim's machine looks on.
#include "content/characters/Roster.h"
#include "content/items/Items.h"
#include "content/items/places/ItemPlaces.h"
#include "content/vehicles/Rides.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/characters/variants/Graham.h"
#include "game/characters/variants/MarshHammer.h"
#include "game/characters/variants/Sugar.h"
#include "game/characters/variants/Tank.h"
#include "game/vehicles/Vehicle.h"
#include "support/OnlineTest.h"

namespace tolvenar {
namespace {

// These values index BixelRoster() and go to the parameterised suites as plain ints, so their
// order has to be the roster's. variantCount stays last because it is the count, and fortune stays
// right before it because the armed suite runs from 0 up to but not including fortune.
enum Variant { choccy, sugar, graham, mrNut, nisiar, ninjabread, creameo, tank, milky, chiccy, fortune, variantCount };
enum Control { left, right, shift, jumpTwice };

// Both ends belong to the range. A single number converts to a range with equal ends, so a damage
// of 3 in the table means exactly 3, while {4, 10} takes 4 and 10 and what lies between.
struct Range {
    float low, high;
    Range(Number auto exactly) : Range(exactly, exactly) {}
    Range(Number auto low, Number auto high) : low(static_cast<float>(low)), high(static_cast<float>(high)) {}
    bool Holds(float value) const { return value >= low && value <= high; }
};
const Range any{-1000, 1000};

// A row stops after the last thing it checks: rise and travel left out accept any value, and pace
// left out demands the usual speed.
struct Ability {
    Variant variant;
    const char* what;
    Control control;
    // Not read for jumpTwice, which has its own timing.
    float held;     // seconds
    float distance; // to the enemy
    // Health the enemy loses from just before the ability until 2.2 seconds after it ends.
    Range damage;
    Range rise = any, travel = any; // of the player, at the most
    // The test compares low alone, with a tolerance of 0.01, so this is given as one number.
    Range pace = 1;                 // the player's top speed, as a share of the usual
};

// A Bixel's rows run from top to bottom in one match, and each starts from what the last one left
// behind. Graham's two throws have to come before "swing without a hammer": that swing is made
// from the same 6 as the first one, which does 6 damage, and has to do 0 because both hammers are
// gone.
const Ability abilities[] = {
    {choccy, "chip", left, 0, 25, 3},
    {choccy, "burst", right, 0, 8, 8},
    {choccy, "dash", shift, 0, 60, 0, any, {8, 20}},
    {sugar, "half a second of sprinkles", left, 0.5f, 20, {4, 10}},
    {sugar, "sprinkles until it overheats", left, 3.5f, 20, {15, 34}},
    {sugar, "a part charge", right, 0.35f, 20, 6},
    {sugar, "a full charge", right, 1.3f, 20, 12},
    {sugar, "a full charge point-blank", right, 1.3f, 6.5f, 12},
    {sugar, "jet leap", shift, 0, 60, 0, {19, 25}},
    {graham, "swing", left, 0, 6, 6},
    {graham, "swing out of reach", left, 0, 12, 0},
    {graham, "slam", shift, 0, 7, 8},
    {graham, "double jump", jumpTwice, 0, 60, 0, {9, 12}},
    {graham, "first throw", right, 0, 25, 7, any, any, 1.3f},
    {graham, "second throw", right, 0, 20, 7, any, any, 1.6f},
    {graham, "swing without a hammer", left, 0, 6, 0, any, any, 1.6f},
    {mrNut, "both guns", left, 0.5f, 25, 4},
    {mrNut, "a nut below its charge", right, 1, 5, 0},
    {mrNut, "a grown nut", right, 2.5f, 5, 7},
    {mrNut, "a nut that fires itself", right, 4.8f, 5, 14},
    {mrNut, "sprint", shift, 0, 60, 0, any, any, 1.5f},
    {nisiar, "let go too soon", left, 0.2f, 25, 0},
    {nisiar, "no more than five raisins", left, 2.6f, 25, 15},
    {nisiar, "bomb", right, 0, 30, {5, 6}},
    {nisiar, "ward", shift, 0, 60, 0, any, any, 2},
    {ninjabread, "star", left, 0, 25, 4},
    {ninjabread, "slice", right, 0, 6, 7},
    {ninjabread, "double jump", jumpTwice, 0, 60, 0, {11, 14}},
    {ninjabread, "smoke bomb", shift, 0, 60, 0, any, any, 1.5f},
    {creameo, "spew", left, 0, 12, 6},
    {creameo, "wafer, out and back", right, 0, 15, 4 + 5},
    {creameo, "roll", shift, 0, -20, 0, any, {80, 200}, 2},
    {tank, "club", left, 0, 6, 6},
    {tank, "hook", right, 0, 30, 3, any, {0, 3}},
    {milky, "squirt", left, 0, 25, 2},
    {milky, "grenade", right, 0, 38, 9},
    {milky, "a tap of the dash", shift, 0, -60, 0, any, {0, 15}},
    {milky, "the whole dash", shift, 1.5f, -60, 0, any, {50, 75}},
    {chiccy, "two eggs", left, 0.7f, 25, 6},
    {chiccy, "peck", right, 0, 6, 6},
    {chiccy, "egg bomb", shift, 0, 8, 8, {4, 6}},
    {chiccy, "flap", jumpTwice, 0, 60, 0, {13, 17}},
    {fortune, "no first attack", left, 1, 5, 0},
    {fortune, "no second attack", right, 1, 5, 0},
    {fortune, "no move", shift, 0, 5, 0, {0, 0.5f}, {0, 0.5f}},
};

// GoogleTest takes the result as part of the test's name, so roster names have to be unique and
// made of letters, digits or underscores.
std::string NameOf(const testing::TestParamInfo<int>& variant) { return BixelRoster()[variant.param].name; }

class BixelAbilityTest : public OnlineTest, public testing::WithParamInterface<int> {
protected:
    // Keeps the peaks after each step, because a leap or dash may be over by the time the test
    // looks. Travel is the greatest distance from the start, not the length of the path. Speed
    // comes from the movement's own numbers, so it counts even if the player stands still. Nothing
    // is measured until the test has set me.
    void StepOnce() override {
        OnlineTest::StepOnce();
        if (!me) return;
        const Vec3 moved = me->object.Position() - start;
        rise = std::max(rise, moved.y);
        travel = std::max(travel, moved.Flat().Length());
        topSpeed = std::max(topSpeed, me->rbMove->speed * me->rbMove->tempSpeedFactor);
    }

    /// Puts the enemy `distance` ahead and aims at its eyes; below 0, it stands behind and the aim is level.
    void FaceEnemy(float distance) {
        Stand(*me, {});
        On(1, [distance] { Stand(*Human(), {0, 0, distance}); });
        // std::identity reads each cooldown as a bool, so this waits until all of them are zero.
        // Without it the next row might press a button that is still blocked.
        Await([this] { return std::ranges::none_of(me->cooldowns, std::identity()); }, "the cooldowns", 15);
        RunFor(0.7f);
        AimAt(distance > 0 ? Vec3{0, 3.2f, distance} : Vec3{0, 6, 100});
        // Taken last, so that neither the move to the start nor anything left over from the row
        // before counts towards this row's peaks.
        start = me->object.Position();
        rise = travel = topSpeed = 0;
    }

    void HoldFor(auto button, float seconds) {
        Hold(button);
        RunFor(seconds);
        Release(button);
    }

    // Shift and the mouse buttons are held for the row's time, where 0 makes a tap. jumpTwice
    // presses Space three times, 0.35 seconds apart; a third jump that worked would show as a rise
    // above the row's upper bound.
    void Use(const Ability& ability) {
        if (ability.control == shift) return HoldFor(Key::LeftShift, ability.held);
        if (ability.control != jumpTwice)
            return HoldFor(ability.control == left ? MouseButton::Left : MouseButton::Right, ability.held);
        for (int jump = 0; jump < 3; ++jump) { // the third must do nothing
            Press(Key::Space);
            RunFor(0.35f);
        }
    }

    // Null until the match has started; StepOnce relies on that.
    Ref<Bixel> me;
    Vec3 start;
    // Peaks since the last FaceEnemy.
    float rise = 0, travel = 0, topSpeed = 0;
};

TEST_P(BixelAbilityTest, EachDoesWhatItShouldOnBothMachines) {
    // Even variants play with skin 0 and odd ones with skin 1, so the suite as a whole covers both
    // values.
    Preferences::SetInt(fmt::format("BixelSkin{}", GetParam()), GetParam() % 2);
    StartOnline({.seats = {{.team = 0, .variant = GetParam()}, {.team = 1}}});
    // One enemy takes the hits of all rows, and Sugar's alone may add up to 10 + 34 + 6 + 12 + 12
    // = 74. The new maximum is set on each machine's own copy of him.
    OnAll([enemy = IdOf(1)] { NetworkView::Find<Bixel>(enemy)->SetMaxHealth(500); });
    me = Human().As<Bixel>();
    const Ref<Character> enemy = CharacterOf(1);
    // Read before the first ability, as the base that every row's pace is a share of.
    const float usualSpeed = me->rbMove->speed;

    for (const Ability& ability : abilities) {
        if (ability.variant != GetParam()) continue;
        SCOPED_TRACE(ability.what);
        FaceEnemy(ability.distance);
        // Read after FaceEnemy has waited, so that late damage from the row before is not charged
        // to this one.
        const int before = enemy->health;
        Use(ability);
        // Time for missiles to land, for a wafer to come back and for the move to end, which the
        // checks on casting and disabled below depend on.
        RunFor(2.2f);

        const int damage = before - enemy->health;
        EXPECT_TRUE(ability.damage.Holds(static_cast<float>(damage))) << "damage " << damage;
        EXPECT_TRUE(ability.rise.Holds(rise)) << "rise " << rise;
        EXPECT_TRUE(ability.travel.Holds(travel)) << "travel " << travel;
        EXPECT_NEAR(topSpeed / usualSpeed, ability.pace.low, 0.01f);
        // The player's own blasts must not hurt him, even at close range.
        EXPECT_EQ(me->health, me->maxHealth);
        EXPECT_FALSE(me->casting || me->disabled);
        // The left side is the health on the enemy's own machine, the right side what the player's
        // machine believes.
        EXPECT_EQ(On(1, [] { return Human()->health; }), enemy->health);
    }
    // Creameo's machines are compared right after another press of Shift, where the other Bixels
    // are compared after the 2.2 seconds that follow their last ability.
    if (GetParam() == creameo) Press(Key::LeftShift);
    ExpectAgreement();
}

INSTANTIATE_TEST_SUITE_P(, BixelAbilityTest, testing::Range<int>(0, variantCount), NameOf);

// A Bixel added to the roster is played here only once it has a name above and its rows in the table.
TEST(BixelAbilityTable, HasEveryBixelOfTheRoster) {
    // An assertion that stops the test, since the loop below indexes the roster up to
    // variantCount.
    ASSERT_EQ(variantCount, BixelRoster().Count());
    for (int variant = 0; variant < variantCount; ++variant)
        EXPECT_TRUE(std::ranges::any_of(abilities, [&](const Ability& row) { return row.variant == variant; }))
            << BixelRoster()[variant].name;
}

using BixelDuelTest = OnlineTest;

// Catches the enemy twice. The first time the hook lets go by itself, the second time the Tank is
// killed while it holds.
TEST_F(BixelDuelTest, TanksHookReelsTheEnemyInAndLetsGoEvenWhenHeDies) {
    StartOnline({.seats = {{.team = 0, .variant = tank}, {.team = 1}}});
    GiveEndlessLives();
    // Looks the enemy up by id on each call, because AwaitAll asks every machine and each has its
    // own copy of him.
    const auto isHooked = [id = IdOf(1)] { return NetworkView::Find<Bixel>(id)->hooked; };
    const auto isFree = [isHooked] { return !isHooked(); };
    const auto hook = [&] {
        Stand(*Human(), {});
        On(1, [] { Stand(*Human(), {0, 0, 40}); });
        RunFor(2.1f); // after a catch, half of the cooldown is enough
        AimAt({0, 3.2f, 40});
        Press(MouseButton::Right);
        AwaitAll(isHooked, "the catch", 1.5f);
    };
    hook();
    AwaitAll(isFree, "the release", 1);
    // He started 40 away and the Tank stands at the origin, so his flat distance from the origin
    // is what is left of the gap.
    EXPECT_LT(On(1, [] { return Human()->object.Position().Flat().Length(); }), 9);

    hook();
    Kill(*Human());
    // A fifth of the time allowed for the ordinary release above, so that it is the death that has
    // to free him.
    AwaitAll(isFree, "the release", 0.2f);
    // Asked on the enemy's own machine: he must hang on nothing and be able to walk again.
    EXPECT_TRUE(On(1, [] { return !Human()->object.Parent() && Human()->rbMove->IsEnabled(); }));
}

TEST_F(BixelDuelTest, OnlyTheTankThatCaughtAnEnemyMakesHimDropWhatHeHoldsOrLetsHimGo) {
    // The bow lies where the enemy will stand, within reach of his E key.
    furnishArena = [](Scene& scene) { PlaceItem(scene, items::bow, {0, 0, 40}); };
    StartOnline({.seats = {{.team = 0, .variant = tank}, {.team = 1}, {.team = 1}}});
    GiveEndlessLives();
    expectedRefusals = 2; // each of the stranger's calls, on both the Tank's and the enemy's machine
    On(1, [this] { expectedRefusals = 2; });
    const int enemy = IdOf(1);
    const auto victim = [enemy] { return NetworkView::Find<Bixel>(enemy); };
    const auto holds = [victim] { return static_cast<bool>(victim()->heldItem); };
    const auto isHooked = [victim] { return victim()->hooked; };
    // A third player sends what only the Tank's machine should.
    const auto meddle = [this, victim](std::string_view call) {
        // To::Others leaves out the sender, so each call reaches the Tank's and the enemy's
        // machine and adds one refusal on both.
        On(2, [victim, call] { victim()->netView->Send(call, To::Others, {}); });
        RunFor(0.2f);
    };
    Stand(*Human(), {});
    On(1, [] { Stand(*Human(), {0, 0, 40}); });
    // Out of the hook's way, which runs along z from 0 to 40.
    On(2, [] { Stand(*Human(), {30, 0, -20}); });
    RunFor(1);
    On(1, [this] { Press(Key::E); });
    // He must hold the bow on all machines before the stranger's call, or there would be nothing
    // for it to make him drop.
    AwaitAll(holds, "the pick-up", 1);

    meddle("ForceInteract");
    EXPECT_TRUE(On(1, holds)) << "a stranger made him drop it";
    EXPECT_EQ(On(1, [] { return Network::Stats().refusedCalls; }), 1);
    RunFor(1);
    AimAt({0, 3.2f, 40});
    Press(MouseButton::Right);
    AwaitAll(isHooked, "the catch", 1.5f);
    // Sent while the hook still holds, and checked after 0.2 seconds, ahead of the hook's own
    // release.
    meddle("Unhooked");
    for (const int machine : {0, 1, 2}) EXPECT_TRUE(On(machine, isHooked)) << "a stranger let him go on " << machine;
    EXPECT_EQ(Network::Stats().refusedCalls, 2);

    AwaitAll([isHooked] { return !isHooked(); }, "the release", 1);
    EXPECT_FALSE(On(1, holds)) << "the Tank's own catch makes him drop it";
    ExpectAgreement();
}

// Two machines disagree for a moment: the enemy sits in the vehicle on his own, while on the
// Tank's he still stands in the open and is caught there. When the held-back boarding arrives, the
// seat has to win over the hook.
TEST_F(BixelDuelTest, AnEnemyWhoBoardedBeforeTheTankHeardOfItStaysInTheSeatThoughTheHookCaughtHimThere) {
    Ref<Ride> ride;
    furnishArena = [&](Scene& scene) { ride = PlaceRide(scene, rides::tank, {5.5f, 0, 40}).Get<Ride>(); };
    StartOnline({.seats = {{.team = 0, .variant = tank}, {.team = 1}}});
    const int enemy = IdOf(1);
    Stand(*Human(), {});
    On(1, [] { Stand(*Human(), {0, 0, 40}); });
    RunFor(2.1f);
    Network::PauseDispatch(true); // the boarding reaches the Tank's machine after his hook has caught the enemy
    On(1, [this] {
        Press(Key::E);
        // His own machine seats him at once, without waiting for the Tank's.
        EXPECT_TRUE(Human().As<Bixel>()->IsRiding());
    });
    AimAt({0, 3.2f, 40});
    Press(MouseButton::Right);
    // Asks the Tank's machine alone, since his is the one that has yet to hear of the boarding.
    ASSERT_TRUE(RunUntil([enemy] { return NetworkView::Find<Bixel>(enemy)->hooked; }, 1.5f));
    Network::PauseDispatch(false);
    RunFor(2); // the hook lets go
    EXPECT_TRUE(NetworkView::Find<Bixel>(enemy)->object.IsWithin(*ride->bixelPos)) << "the seat holds him";
    ExpectAgreement();
}

TEST_F(BixelDuelTest, TankBlocksFromTheFrontAndGrapplesToScenery) {
    StartOnline({.seats = {{.team = 0, .variant = tank}, {.team = 1}}});
    const Bixel& me = *Human().As<Bixel>();
    Stand(*Human(), {});
    // Makes +z the front, so the shot from 25 meets the shield and the one from -25 comes from
    // behind.
    AimAt({0, 0, 40});
    const auto shootFrom = [&](float z) {
        On(1, [this, z] {
            Stand(*Human(), {0, 0, z});
            AimAt({0, 3.2f, 0});
            Press(MouseButton::Left);
            RunFor(0.8f);
        });
    };
    Hold(Key::LeftShift);
    shootFrom(25);
    EXPECT_EQ(me.health, me.maxHealth);
    shootFrom(-25);
    EXPECT_EQ(me.health, me.maxHealth - 3);
    Release(Key::LeftShift);

    // The aim is still the one from the top, at {0, 0, 40}, and the enemy now stands behind at
    // -25, so the hook meets scenery and pulls the Tank there.
    Press(MouseButton::Right);
    RunFor(2.2f);
    EXPECT_TRUE(IsNear(me.object.Position(), {0, 2, 38}, 4));
    EXPECT_TRUE(me.rbMove->IsEnabled() && me.rbMove->grounded);
    ExpectAgreement();
}

using BixelVariantTest = PlayTest;

TEST_F(BixelVariantTest, GrahamFetchesAHammerOrGetsItBackWithHisNextLife) {
    auto& me = dynamic_cast<Graham&>(PlayBixel(graham));
    // The last of his two hammers is the first he throws. The reference is kept because a thrown
    // hammer leaves the list.
    const Ref<MarshHammer> hammer = me.hammers[1];
    AimAt({0, 0, 25});
    Press(MouseButton::Right);
    ASSERT_TRUE(RunUntil([&] { return hammer->landed; }, 2));
    // Three to the side of the hammer, close enough to take it if others could.
    Stand(*Bot(0), hammer->object.Position().Flat() + Vec3::right * 3);
    RunFor(0.2f);
    EXPECT_EQ(me.hammers.Count(), 1) << "it is nobody else's";
    ASSERT_TRUE(WalkTo(hammer->object.Position(), 3));
    EXPECT_EQ(me.hammers.Count(), 2);

    // A steep throw, so that he dies while the hammer is away from him.
    AimAt({0, 100, 60});
    Press(MouseButton::Right);
    RunFor(0.5f);
    Kill(me);
    Manager().RespawnCharacter();
    RunFor(1);
    ASSERT_FALSE(me.dead);
    // Back in the hand, and kinematic so that physics no longer moves it.
    EXPECT_TRUE(hammer->object.Parent() == me.bodyParts.leftHand && hammer->object.Get<RigidBody>()->IsKinematic());
    EXPECT_LT(Distance(hammer->object.Position(), me.object.Position()), 4);
}

// It is the reach that grows. The enemy stands 14 away: a slam from 3 up misses him, and one from
// 40 up does the same 8 that the table expects at a distance of 7 from the ground.
TEST_F(BixelVariantTest, GrahamsSlamGrowsWithTheFall) {
    Bixel& me = PlayBixel(graham);
    Stand(*Bot(0), {0, 0, 14});
    // The harmless height comes first, because damage is counted from full health and would
    // otherwise include the earlier hit.
    for (const auto [height, damage] : {std::pair{3, 0}, {40, 8}}) {
        Stand(me, {0, height, 0});
        Press(Key::LeftShift);
        // Waits out the slam and its cooldown, so that the next press of Shift is taken.
        ASSERT_TRUE(RunUntil([&] { return me.IsFree(Bixel::SHIFT); }));
        EXPECT_EQ(Bot(0)->maxHealth - Bot(0)->health, damage) << "from " << height;
    }
}

// He starts with 8 raisins; a volley of 5 leaves 3, and 1.1 seconds later 2 have come back, which
// makes 5.
TEST_F(BixelVariantTest, NisiarCountsHisRaisinsAndHisWardStopsHitsAndHeals) {
    Bixel& me = PlayBixel(nisiar);
    const Text& stock = *Menu().attackTexts[Bixel::ATTZERO];
    EXPECT_EQ(stock.text, "8");
    Hold(MouseButton::Left);
    RunFor(2);
    Release(MouseButton::Left);
    EXPECT_EQ(stock.text, "3");
    RunFor(1.1f);
    EXPECT_EQ(stock.text, "5");

    // Hurts him before the ward goes up, so that the heal has something to restore. Under the ward
    // neither the 7 nor the heal of 3 counts and he stays 5 down; once it has ended, the same heal
    // leaves him 2 down.
    me.SendHit(5, {}, {}, Health::noAttacker);
    Press(Key::LeftShift);
    for (const int amount : {7, -3}) me.SendHit(amount, {}, {}, Health::noAttacker);
    EXPECT_EQ(me.health, me.maxHealth - 5);
    RunFor(3.1f);
    me.SendHit(-3, {}, {}, Health::noAttacker);
    EXPECT_EQ(me.health, me.maxHealth - 2);
}

TEST_F(BixelVariantTest, NinjabreadsSpeedNeverStacksAndHisSmokeReturnsFiveSecondsAfterHeIsSeen) {
    Bixel& me = PlayBixel(ninjabread);
    Press(Key::LeftShift);
    // A second start of the same move. If the boosts multiplied, the factor would be 1.5 * 1.5 =
    // 2.25.
    me.netView->Call("ShiftMove", To::All, Vec3::zero);
    RunFor(8);
    EXPECT_FLOAT_EQ(me.rbMove->tempSpeedFactor, 1.5f);
    // A hit of 0 reveals him too, and the call after it reveals him again. Taking the boost off
    // twice would leave about 0.67 instead of 1.
    me.SendHit(0, {}, {}, Health::noAttacker);
    me.netView->Call("SetUninvisible", To::All);
    EXPECT_FLOAT_EQ(me.rbMove->tempSpeedFactor, 1);
    // The 8 seconds since the key press have not used up the cooldown: it is still running 4.9
    // seconds after he is seen and over at 5.1.
    RunFor(4.9f);
    EXPECT_FALSE(me.IsFree(Bixel::SHIFT));
    RunFor(0.2f);
    EXPECT_TRUE(me.IsFree(Bixel::SHIFT));
}

TEST_F(BixelVariantTest, NinjabreadsDoubleJumpTurnsHimOverOnceInAQuarterOfASecond) {
    Bixel& me = PlayBixel(ninjabread);
    Press(Key::Space);
    RunFor(0.35f);
    Press(Key::Space);
    const SceneObject& body = me.GetInnerBody();
    float lowest = 1; // of his up against the world's
    // Always false, so that RunUntil goes on for the full quarter second while lowest collects the
    // most tilted moment; 1 is upright and -1 is upside down.
    const auto upsideDown = [&] {
        lowest = std::min(lowest, Dot(body.Up(), Vec3::up));
        return false;
    };
    EXPECT_FALSE(RunUntil(upsideDown, 0.25f));
    EXPECT_LT(lowest, -0.9f) << "he flipped";
    RunFor(0.05f);
    EXPECT_GT(Dot(body.Up(), Vec3::up), 0.99f) << "and is upright again";
}

// The leap uses three quarters of the fuel. Space stays held to the end, so coming down means that
// the last quarter is spent, and a new leap must then fail to lift her.
TEST_F(BixelVariantTest, SugarHoversOnWhatTheLeapLeavesOfHerFuel) {
    auto& me = dynamic_cast<Sugar&>(PlayBixel(sugar));
    Press(Key::LeftShift);
    RunFor(0.75f);
    EXPECT_FLOAT_EQ(me.fuel, 0.25f);
    Hold(Key::Space);
    RunFor(1);
    EXPECT_GT(me.object.Position().y, 21);
    ASSERT_TRUE(RunUntil([&] { return me.rbMove->grounded; }, 3)) << "the fuel has run out";
    Press(Key::LeftShift);
    EXPECT_LT(me.rb->Velocity().y, 1);
}

class EachBixelTest : public PlayTest, public testing::WithParamInterface<int> {};

TEST_P(EachBixelTest, DeathEndsItsMoveAndTheNextLifeIsLikeTheFirst) {
    Bixel& me = PlayBixel(GetParam());
    const float speed = me.rbMove->speed, jump = me.rbMove->jumpHeight;
    Hold(Key::LeftShift);
    RunFor(0.15f);
    // Dies 0.15 seconds into the move, with Shift still down. The speed has to be back to normal
    // at once, not when the move would have ended.
    me.netView->Call("Die", To::All, Health::environment);
    EXPECT_FLOAT_EQ(me.rbMove->speed * me.rbMove->tempSpeedFactor, speed);
    Release(Key::LeftShift);
    RunFor(1.5f);
    EXPECT_FALSE(me.rbMove->IsEnabled());

    Manager().RespawnCharacter();
    RunFor(1);
    // The next life uses the same object, so the reference stays good for the checks below.
    ASSERT_EQ(Human(), &me);
    EXPECT_FLOAT_EQ(me.rbMove->jumpHeight, jump);
    Stand(me, {});
    EXPECT_TRUE(WalkTo({0, 0, 20}, 2, 1.5f));
    // A plain hit of 1 has to count, which it would not if some protection from the last life were
    // still up.
    me.SendHit(1, {}, {}, Health::noAttacker);
    EXPECT_EQ(me.health, me.maxHealth - 1);
}

TEST_P(EachBixelTest, HasWhatItThrowsAndShootsBeforeItIsSetUp) {
    const Bixel& me = PlayBixel(GetParam());
    // As a joiner's copy is made, which may hear of a throw before it hears how the Bixel is set up.
    SceneObject& made = BixelRoster()[GetParam()].character.Create({0, 0, 40});
    const auto& pools = made.Get<Bixel>()->objectPools;
    // Stops here on a mismatch, because the loop indexes both lists by the same i.
    ASSERT_EQ(pools.Count(), me.objectPools.Count());
    for (int i = 0; i < pools.Count(); ++i)
        EXPECT_EQ(static_cast<bool>(pools[i].toCreate), static_cast<bool>(me.objectPools[i].toCreate)) << "pool " << i;
    // Has to stay last, since made and pools both refer to what is destroyed here.
    made.DestroyNow();
}

using EachArmedBixelTest = EachBixelTest;

TEST_P(EachArmedBixelTest, ItsBotsKillEachOtherWithoutWalkingByTheHostsKeys) {
    OpenBotLobby(ModeId::FreeForAll, 4);
    Manager().botMin = GetParam();
    // Together with botMin this leaves a single variant to choose from: for 3, the bounds are 3
    // and 4. Both are set before the match starts from the lobby.
    Manager().botAmount = GetParam() + 1;
    StartFromLobby();
    bool walkerOn = false;
    EXPECT_TRUE(RunUntil(
        [&] {
            // Gathered on every check, because a walker that was on for a moment would be gone by
            // the end.
            for (const auto& each : Manager().LivingCharacters()) walkerOn |= each->isBot && each->rbMove->IsEnabled();
            // Two bots with a kill each, so one strong bot cannot pass the test alone.
            return std::ranges::count_if(*Manager().curBots, [](const auto& bot) { return bot.kills > 0; }) >= 2;
        },
        120));
    EXPECT_FALSE(walkerOn);
}

INSTANTIATE_TEST_SUITE_P(, EachBixelTest, testing::Range<int>(0, BixelRoster().Count()), NameOf);
// Ends before fortune, whose rows in the table expect no damage from either attack.
INSTANTIATE_TEST_SUITE_P(, EachArmedBixelTest, testing::Range<int>(0, fortune), NameOf);

using BixelJoinTest = OnlineTest;

TEST_F(BixelJoinTest, AJoinerSeesAThrownHammerAndARaisedShield) {
    StartOnline({.seats = {{0, graham}, {1, tank}}});
    Stand(*Human(), {-60, 0, 0});
    AimAt({-60, 0, 30});
    Press(MouseButton::Right);
    On(1, [this] { Hold(Key::LeftShift); });
    RunFor(2);
    // The throw and the raised shield are both 2 seconds old by now, so the joiner has to be told
    // of them as state.
    const int late = JoinLate();
    const int thrower = IdOf(0), blocker = IdOf(1);
    On(late, [this, thrower, blocker] {
        RunFor(0.1f);
        EXPECT_EQ(NetworkView::Find<Graham>(thrower)->hammers.Count(), 1);
        EXPECT_TRUE(NetworkView::Find<Tank>(blocker)->shieldCol->IsEnabled());
    });
    // A hammer without myGraham is in nobody's hands, which picks out the thrown one to walk to.
    for (const auto& hammer : World::FindAll<MarshHammer>())
        if (!hammer->myGraham) WalkTo(hammer->object.Position().Flat(), 1);
    // The joiner has to see the count go back from 1 to 2 as well.
    AwaitAll([thrower] { return NetworkView::Find<Graham>(thrower)->hammers.Count() == 2; }, "the hammer's return");
}

struct RiderTest : PlayTest, testing::WithParamInterface<int> {};

// Boards a vehicle, fights and drives with it, leaves it and then fights on foot, checking that
// neither the boarding nor the ride leaves a trace on speed or attacks.
TEST_P(RiderTest, FightsWithTheVehicleInsteadOfItsOwnMovesAndGetsThemBack) {
    Ref<Ride> ride;
    furnishArena = [&](Scene& scene) { ride = PlaceRide(scene, rides::tank, {5.5f, 0, 0}).Get<Ride>(); };
    Bixel& me = PlayBixel(GetParam());
    Character& enemy = *Bot(0);
    enemy.SetMaxHealth(1000);
    const float pace = me.rbMove->GetSpeed();
    // Those who are hidden, or behind a shield, board as they are.
    if (GetParam() == ninjabread || GetParam() == tank) Hold(Key::LeftShift);
    Press(Key::E);
    // Let go once seated, so a hidden or shielding Bixel ends its hold on the key inside the
    // vehicle.
    Release(Key::LeftShift);
    ASSERT_EQ(me.RiddenVehicle(), ride.As<Vehicle>());
    RunFor(3);

    Stand(enemy, {5.5f, 0, 50});
    AimAt(enemy.object.Position());
    RunFor(1);
    // Relative to the parent, so it stays the same while the vehicle moves.
    const Vec3 seat = me.object.LocalPosition();
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right}) {
        const int before = enemy.health;
        Hold(button);
        const bool hurt = RunUntil([&] { return enemy.health < before; }, 2);
        Release(button);
        // Fortune only has the one use that any item has.
        EXPECT_EQ(hurt, GetParam() != fortune || button == MouseButton::Left) << static_cast<int>(button);
        // Lets late damage from this button land before the next one reads the enemy's health.
        RunFor(1);
    }
    Press(Key::LeftShift);
    Press(Key::Space);
    Hold(Key::W);
    RunFor(1);
    Release(Key::W);
    // Far from the origin while still at the same place in the seat: W drove the vehicle, and
    // Shift and Space did not move the rider out of it.
    EXPECT_GT(me.object.Position().Flat().Length(), 12);
    EXPECT_TRUE(IsNear(me.object.LocalPosition(), seat, 0.01f));
    EXPECT_EQ(me.rbMove->GetSpeed(), pace);
    EXPECT_FALSE(me.casting);

    Press(Key::E);
    RunFor(2);
    ASSERT_FALSE(me.heldItem);
    EXPECT_EQ(me.rbMove->GetSpeed(), pace);
    // Well away from the parked vehicle, so that what follows is done on foot.
    Stand(me, {-60, 0, 0});
    EXPECT_TRUE(WalkTo({-60, 0, 10}));
    Stand(enemy, me.object.Position().Flat() + Vec3::forward * 7);
    AimAt(enemy.object.Position());
    const int before = enemy.health;
    Hold(MouseButton::Left);
    RunFor(1);
    Release(MouseButton::Left);
    // Gives what is still in the air time to hit.
    RunFor(1);
    EXPECT_EQ(enemy.health < before, GetParam() != fortune);
}

INSTANTIATE_TEST_SUITE_P(Bixels, RiderTest, testing::Range(0, BixelRoster().Count()));

} // namespace
} // namespace tolvenar
