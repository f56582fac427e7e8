/*
 * Plays each Santa variant through simulated keys and mouse buttons and checks what becomes of a
 * Bixel, the prey. The fixture spawns the Santa and places the prey; a test then presses, lets
 * game time run and reads damage, speed and state. Damage, cooldowns and positions carry over from
 * one step of a test to the next, so the order of steps and their durations matter. The last suite
 * turns this round: the player is the Bixel and the Santa is a bot.
 */
#include "content/characters/Roster.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bots/creatures/ChickenAI.h"
#include "game/bots/playable/AISanta.h"
#include "game/items/triggers/TriggerBixel.h"
#include "game/match/network/NetworkSpawner.h"
#include "game/santa/kit/Grabs.h"
#include "game/santa/kit/Gun.h"
#include "game/santa/variants/Bunny.h"
#include "game/santa/variants/Cupid.h"
#include "game/santa/variants/Rudolph.h"
#include "game/santa/variants/Stelf.h"
#include "support/PlayTest.h"

namespace tolvenar {
namespace {

/// The player is that Santa, and looks at a sturdy Bixel.
template <class Variant, int number>
struct PlaysAs : PlayTest {
    // Far above the damage totals that the tests expect, about 200 at most, so the prey outlives
    // them.
    static constexpr int sturdy = 1000;

    void SetUp() override {
        // A cast to a reference throws std::bad_cast when the number yields another variant, so a
        // wrong pair in the aliases below fails here.
        santa = dynamic_cast<Variant&>(PlaySanta(number, 2));
        prey = Bot(0).As<Bixel>();
        prey->SetMaxHealth(sturdy);
        Face(35);
    }
    // The distance is a world z, so it is the gap only while the Santa stands at the origin. The
    // aim is taken once, from where the prey is now.
    void Face(float distance) {
        Stand(*prey, {0, 0, distance});
        AimAt(prey->object.Position());
    }
    void HoldFor(MouseButton button, float seconds) {
        Hold(button);
        RunFor(seconds);
        Release(button);
    }
    void Ultimate() {
        Menu().ChangeUltimateBar(100);
        Press(Key::Q);
    }
    // Counts from SetUp on, not from the last check, which is why later expectations repeat the
    // earlier terms, as in 2 * 3 + 10.
    int Hurt() const { return sturdy - prey->health; }
    float Rise() const { return santa->rb->Velocity().y; }

    Ref<Variant> santa;
    Ref<Bixel> prey;
};
using RudolphTest = PlaysAs<Rudolph, 1>;
using StelfTest = PlaysAs<Stelf, 2>;
using CupidTest = PlaysAs<Cupid, 3>;
using BunnyTest = PlaysAs<Bunny, 4>;

TEST_F(RudolphTest, TheBeamChargesBurnsOverheatsAndCools) {
    // Letting go after 0.1 s ends the charge before the beam burns or heats.
    HoldFor(MouseButton::Left, 0.1f);
    RunFor(0.3f);
    EXPECT_EQ(Hurt(), 0);
    EXPECT_EQ(santa->laser.overheatValue, 0);

    HoldFor(MouseButton::Left, 3.4f);
    EXPECT_FALSE(santa->laser.overheated);
    HoldFor(MouseButton::Left, 1);
    EXPECT_TRUE(santa->laser.overheated);
    // Seventeen burns of 2, the laser's normal damage; the tolerance of 4 allows two burns more or
    // fewer.
    EXPECT_NEAR(Hurt(), 2 * 17, 4);

    const int hurt = Hurt();
    // An overheated laser ignores the button, so 3.5 s of holding adds nothing to the damage.
    HoldFor(MouseButton::Left, 3.5f);
    EXPECT_EQ(Hurt(), hurt);
    RunFor(1.2f);
    EXPECT_FALSE(santa->laser.overheated);
    EXPECT_EQ(Menu().santaAmmo->text, "0%");
}

TEST_F(RudolphTest, TheBombDragsInABystander) {
    const Ref<Character> bystander = Bot(1);
    // Twelve units to the side and three beyond the prey, so an x below 2 means that the bomb has
    // pulled it in.
    Stand(*bystander, {12, 0, 38});
    Press(Key::LeftShift);
    RunFor(1.8f);
    EXPECT_GT(Hurt(), 0);
    EXPECT_LT(std::abs(bystander->object.Position().x), 2);
}

TEST_F(RudolphTest, TheUltimateKeepsAStrongerBeamCoolTriplesTheBombAndFlies) {
    Ultimate();
    // Almost the 4.4 s that overheat the laser in the beam test, yet here the heat stays at 0. A
    // burn now takes 10, so the tolerance of 20 is again two burns.
    HoldFor(MouseButton::Left, 4.3f);
    EXPECT_NEAR(Hurt(), 10 * 20, 20);
    EXPECT_EQ(santa->laser.overheatValue, 0);

    AimAt({0, 80, 30});
    Press(Key::LeftShift);
    RunFor(0.3f);
    const auto flies = [](const auto& bomb) { return bomb->IsEnabled() && bomb->object.Position().y > 20; };
    EXPECT_EQ(std::ranges::count_if(World::FindAll<TriggerBixel>(), flies), 3); // at the sky, not at the origin

    for (int flaps = 0; flaps < 3; ++flaps) {
        Press(Key::Space);
        RunFor(0.4f);
    }
    EXPECT_GT(santa->object.Position().y, 35);
    // By now the ultimate is over and a burn is back from 10 to 2.
    RunFor(5);
    EXPECT_EQ(santa->laser.laserTrigger->damage, 2);
}

TEST_F(RudolphTest, HeBoltsHisCatchAndHeals) {
    // He has to be hurt first, or there would be nothing to heal. From 30 below the maximum to 20
    // below it is a gain of 10, which comes before the prey dies.
    santa->SendHit(30, {}, {}, Health::noAttacker);
    Hold(MouseButton::Right);
    Await([&] { return santa->casting; }, "the lock-on");
    Release(MouseButton::Right);
    RunFor(0.55f);
    Press(MouseButton::Right);
    RunFor(0.15f);
    EXPECT_EQ(santa->health, santa->maxHealth - 20);
    EXPECT_FALSE(prey->dead);
    RunFor(0.4f);
    EXPECT_TRUE(prey->dead);
}

TEST_F(StelfTest, TheGrappleEatsOnlyAnEdibleBixelAndLeavesHimHidden) {
    prey->canBeEaten = false;
    Press(MouseButton::Right);
    // Waits out the button's own cooldown, so that the second grapple below is not refused.
    RunFor(santa->cooldownTimes[Santa::RIGHT]);
    EXPECT_FALSE(prey->beingEaten);

    prey->canBeEaten = true;
    Press(Key::LeftShift);
    RunFor(0.1f);
    EXPECT_NEAR(santa->rb->Velocity().z, 60, 1);
    RunFor(1);
    EXPECT_TRUE(santa->invisible);
    // The dash has carried him off, so his own z is added to put the prey 48 ahead of him.
    Face(santa->object.Position().z + 48);
    Press(MouseButton::Right);
    RunFor(0.8f);
    EXPECT_TRUE(prey->dead);
    EXPECT_EQ(santa->hungerLevel, 10);
    EXPECT_TRUE(santa->invisible);
}

TEST_F(StelfTest, AHookStillOutWhenHeIsGoneCatchesNobody) {
    // Just the aim of this call is kept. The prey then moves aside, so that the one contact is the
    // one made by hand below.
    Face(12);
    Stand(*prey, {20, 0, 0}); // out of the hook's way
    Press(MouseButton::Right);
    Await([&] { return !santa->grapple.hook->object.Parent(); }, "the hook's flight");
    // Copied now, because the grapple cannot be reached through the Santa once he is destroyed.
    const Ref<Hook> hook = santa->grapple.hook;
    santa->object.DestroyNow(); // as when his player leaves: the hook goes at the end of the frame, after physics
    ASSERT_TRUE(hook);
    hook->OnTriggerEnter(*prey->object.Get<Collider>());
    EXPECT_FALSE(hook->bixelHit);
    RunFor(0.2f);
    EXPECT_FALSE(hook);
}

TEST_F(StelfTest, KnivesGiveHimAwayAndTheUltimateSwapsThemForASword) {
    santa->SetInvisible();
    HoldFor(MouseButton::Left, 0.6f);
    RunFor(0.5f);
    EXPECT_EQ(Hurt(), 2 * 3);
    EXPECT_FALSE(santa->invisible);

    const float speed = santa->rbMove->speed;
    Ultimate();
    EXPECT_TRUE(santa->invisible);
    EXPECT_EQ(santa->rbMove->speed, speed * 1.5f);
    EXPECT_EQ(Menu().attackImages[Santa::LEFT]->picture, santa->ult.swordIcon);
    Face(10);
    // The strike shows him at 0.4 s, and by 0.8 s he is hidden again because the ultimate still
    // runs.
    Press(MouseButton::Left);
    RunFor(0.4f);
    EXPECT_FALSE(santa->invisible);
    RunFor(0.4f);
    EXPECT_EQ(Hurt(), 2 * 3 + 10);
    EXPECT_TRUE(santa->invisible);
    // This makes 9.8 s since the ultimate began; its hiding, speed and icon must all be gone
    // together.
    RunFor(9);
    EXPECT_FALSE(santa->invisible);
    EXPECT_EQ(santa->rbMove->speed, speed);
    EXPECT_EQ(Menu().attackImages[Santa::LEFT]->picture, santa->images[Santa::LEFT]);
}

TEST_F(StelfTest, HeJumpsOnceMoreInTheAir) {
    // A jump from the ground, one more in the air, and a third press that must do nothing.
    for (const bool lifts : {true, true, false}) {
        Press(Key::Space);
        RunFrames(2);
        EXPECT_EQ(Rise() > 30, lifts);
        RunFor(0.4f);
    }
}

TEST_F(CupidTest, HeFlapsThreeTimesAndRestsToRegainThem) {
    // One jump and three flaps, then a fifth press without effect. Each is compared with the speed
    // just before it, since he may be rising or falling by then.
    for (const bool lifts : {true, true, true, true, false}) {
        const float before = Rise();
        Press(Key::Space);
        RunFrames(2);
        EXPECT_EQ(Rise() > before, lifts);
        RunFor(0.4f);
    }
    Await([&] { return santa->rbMove->grounded; }, "the landing");
    // Landing does not give back all the flaps at once: 4.1 s of rest shows two, and as much again
    // the third.
    RunFor(4.1f);
    EXPECT_EQ(santa->flapCount, 2);
    RunFor(4.1f);
    EXPECT_EQ(santa->flapCount, 3);
}

TEST_F(CupidTest, HeShootsBargesAndSnatchesWhatIsNear) {
    EXPECT_FALSE(Menu().ultimateBar->IsLive()) << "he has no ultimate";
    EXPECT_FALSE(Menu().santaAmmo->IsLive()) << "nor shots to count";
    Press(MouseButton::Left);
    Press(MouseButton::Right);
    EXPECT_TRUE(RunUntil([&] { return prey->rbMove->tempSpeedFactor < 1; }, 1));
    RunFor(1);
    EXPECT_EQ(Hurt(), 2 + 3);
    // At 35 units the right button hurts but does not grab; at 12, further down, it catches and
    // kills.
    EXPECT_FALSE(prey->beingEaten || santa->grabCol->IsEnabled());

    // Beside his line but within the stretch that the barge covers, which ends near z 21.
    Stand(*prey, {5.5f, 0, 12});
    Press(Key::LeftShift);
    RunFor(1.6f);
    EXPECT_EQ(Hurt(), 2 + 3 + 2);
    EXPECT_NEAR(santa->object.Position().z, 21, 4);

    Stand(*prey, santa->object.ToWorld({0, 0, 12}).Flat());
    Press(MouseButton::Right);
    RunFor(1.4f);
    EXPECT_TRUE(prey->dead);
}

TEST_F(BunnyTest, HeShootsAndIsRootedAfterAHop) {
    Press(MouseButton::Left);
    Press(MouseButton::Right);
    RunFor(1);
    EXPECT_EQ(Hurt(), 1 + 2 + 5);

    Press(Key::Space);
    RunFor(0.3f);
    Await([&] { return santa->rbMove->grounded; }, "the landing");
    Hold(Key::W);
    RunFor(0.7f);
    // The landing roots him: 0.7 s of W moves him less than 2 units, and with W still down he
    // passes 5 in the next 0.3 s.
    EXPECT_LT(santa->object.Position().z, 2);
    RunFor(0.3f);
    EXPECT_GT(santa->object.Position().z, 5);
}

TEST_F(BunnyTest, EggsHatchIntoChickensThatFightAndComeBack) {
    // With a single chicken left, the second egg has to bring back this same one.
    santa->myChickens.resize(1);
    ChickenAI& chicken = *santa->myChickens[0];
    Stand(*Bot(1), {0, 0, -110});
    Press(Key::LeftShift);
    RunFor(3.05f);
    EXPECT_FALSE(chicken.object.IsActive());
    RunFor(0.25f);
    ASSERT_TRUE(chicken.object.IsActive());
    EXPECT_EQ(chicken.team, santa->team);
    EXPECT_TRUE(RunUntil([&] { return Hurt() > 0; }, 10));

    Await([&] { return santa->IsFree(Santa::SHIFT); }, "the cooldown");
    Press(Key::LeftShift);
    // The only chicken is alive, so there is nothing to hatch and the key must not start the
    // cooldown.
    EXPECT_TRUE(santa->IsFree(Santa::SHIFT));

    // Killed in the middle of a peck, it stays down.
    const int hurt = Hurt(), id = chicken.ViewId();
    Await([&] { return Hurt() > hurt; }, "a peck");
    chicken.SendHit(chicken.health, {}, {}, prey->ViewId());
    const Vec3 grave = chicken.object.Position();
    // A chicken that still acted would follow the prey, so an unchanged position shows that it is
    // inert until it hatches again.
    Stand(*prey, {40, 0, 0});
    Press(Key::LeftShift);
    RunFor(3);
    EXPECT_EQ(chicken.object.Position(), grave);
    RunFor(0.3f);
    EXPECT_FALSE(chicken.dead);
    EXPECT_EQ(chicken.health, chicken.maxHealth);
    EXPECT_EQ(chicken.ViewId(), id);
}

TEST_F(BunnyTest, WithNoChickenToHatchTheEggKeyStillTakesTheTurnFromTheHop) {
    santa->myChickens.clear();
    // Both keys are posted before the step, so they arrive in the same frame and compete for one
    // turn.
    for (const Key key : {Key::LeftShift, Key::Space}) Input::Post(KeyEvent{key, true});
    StepOnce();
    EXPECT_TRUE(santa->IsFree(Santa::SHIFT));
    EXPECT_TRUE(santa->IsFree(Santa::SPACE));
    EXPECT_LE(Rise(), 0);
}

struct SantaBotTest : PlayTest, testing::WithParamInterface<int> {};

TEST_P(SantaBotTest, FightsUnlessItIsRudolph) {
    Bixel& player = PlayBixel();
    player.SetMaxHealth(1000);
    player.canBeEaten = false;
    const bool isRudolph = GetParam() == 1;
    const Vec3 start{0, 8, isRudolph ? 100 : 40};
    Santa& santa = NetworkSpawner::instance->NetworkSpawnSantaBot(GetParam(), start);
    santa.netView->Call("MakeBot", To::All, Bot(0)->team, 1);
    float furthest = 0; // a bot that runs rings round the player may be back where it began
    // The condition never holds, so this runs the full 12 s and samples the distance on the way;
    // the false result is expected and dropped.
    std::ignore = RunUntil(
        [&] {
            furthest = std::max(furthest, Distance(santa.object.Position(), start));
            return false;
        },
        12);
    // Losing more than 10 health counts as a fight. Rudolph must stay out of it, but like the
    // others he has to move.
    EXPECT_EQ(player.health < 990, !isRudolph);
    EXPECT_GT(furthest, 3);
}

INSTANTIATE_TEST_SUITE_P(Variants, SantaBotTest, testing::Range(1, SantaRoster().Count())); // all but Grommel

} // namespace
} // namespace tolvenar
