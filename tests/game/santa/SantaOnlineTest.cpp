/*
 * Lets a Santa on machine 1 use his attacks, grabs and ultimates and checks that the host and
 * players who join later end up with the same state. Props are set through furnishArena before the
 * match starts, as it is the start that places them. Input goes through On(1, ...), while santa
 * and bixel are the host's copies. JoinLate comes after the event under test, so that the new
 * machine has not seen it happen and must learn of it on joining.
 */
#include "SantaOnline.h"

#include "content/characters/santas/SantaProps.h"
#include "content/creatures/Creatures.h"
#include "engine/navigation/NavAgent.h"
#include "engine/platform/Cursor.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/bots/creatures/ChickenAI.h"
#include "game/bots/creatures/KillerElf.h"
#include "game/bots/creatures/MilkMan.h"
#include "game/match/Match.h"
#include "game/match/modes/GameMode.h"
#include "game/santa/kit/Gift.h"
#include "game/santa/kit/SantaPickup.h"
#include "game/santa/variants/Bunny.h"
#include "game/santa/variants/Rudolph.h"
#include "game/santa/variants/Stelf.h"

namespace tolvenar {
namespace {

TEST_F(SantaOnlineTest, OthersSeeRudolphsBeamAgainAfterAnOverheat) {
    Begin(1);
    const Rudolph& rudolph = *santa.As<Rudolph>();
    // Out of the line of the beam, which is held for several seconds.
    Stand(*bixel, {50, 0, 35});
    On(1, [this] { Hold(MouseButton::Left); });
    Await([&] { return rudolph.laser.active; }, "the beam");
    // The button stays down throughout. Without this wait for the beam to go off, the next one
    // would be met by the first beam.
    Await([&] { return !rudolph.laser.active; }, "the overheat");
    Await([&] { return rudolph.laser.active; }, "the next beam");
    // The beam has to last, not merely flicker on, so it is looked at again after 3 seconds.
    RunFor(3);
    EXPECT_TRUE(rudolph.laser.active);

    On(1, [] { Menu().ChangeUltimateBar(100); });
    SantaPresses<Key::Q>();
    RunFor(1);
    EXPECT_TRUE(rudolph.ult.active && rudolph.laser.active);
}

TEST_F(SantaOnlineTest, StelfHidesFromLatePlayersAndHooksOnEveryMachine) {
    Begin(2);
    SantaPresses<Key::LeftShift>();
    // The newcomer missed the key press, so it can know that he is invisible only from what it is
    // given on joining.
    const int late = JoinLate();
    EXPECT_TRUE(On(late, [] { return The<Stelf>()->invisible; }));
    On(1, [this] { AimAt({0, 2, 35}); });
    SantaPresses<MouseButton::Right>();
    RunFor(1);
    EXPECT_TRUE(bixel->dead);
    ExpectSame([] { return The<Stelf>()->hungerLevel; });
    ExpectAgreement();
}

TEST_F(SantaOnlineTest, CupidsArrowsAndGrabReachTheOtherMachine) {
    Begin(3);
    SantaPresses<MouseButton::Left>();
    RunFor(1);
    EXPECT_EQ(bixel->health, bixel->maxHealth - 5);
    Stand(*bixel, {0, 0, 12});
    // Lets machine 1 hear of the Bixel's new place before its Santa grabs.
    RunFor(1);
    SantaPresses<MouseButton::Right>();
    RunFor(1.6f);
    EXPECT_TRUE(bixel->dead);
    ExpectAgreement();
}

TEST_F(SantaOnlineTest, ALatePlayerGetsEachChickenAsItIs) {
    Begin(4);
    Stand(*bixel, {0, 0, -100});
    const Bunny& bunny = *santa.As<Bunny>();
    OnAll([] {
        // Each machine has its own copies of the chickens, so the attack is taken from them
        // everywhere, before the first egg is thrown.
        The<Bunny>()->myChickens[0]->basicAttack.name = The<Bunny>()->myChickens[1]->basicAttack.name = AIBot::NONE;
    });
    for (int eggs = 0; eggs < 2; ++eggs) {
        On(1, [] { The<Bunny>()->ThrowEgg(); });
        RunFor(3.4f);
    }
    // One chicken is killed and the other only hurt: 4 off 10 leaves 6, so a joiner that made
    // fresh chickens would show up in both checks.
    bunny.myChickens[0]->SendHit(100, {}, {}, bixel->ViewId());
    bunny.myChickens[1]->SendHit(4, {}, {}, bixel->ViewId());
    const int late = JoinLate();
    EXPECT_TRUE(On(late, [] { return The<Bunny>()->myChickens[0]->dead; }));
    EXPECT_EQ(On(late, [] { return The<Bunny>()->myChickens[1]->health; }), 6);
    ExpectAgreement();
}

TEST_F(SantaOnlineTest, HeSnatchesTheGiftFromABixelAndDeliversIt) {
    furnishArena = [](Scene& scene) {
        scene.Place(GiftTemplate(), {0, 1, 12});
        scene.Place(TreeVolumeOf(14), {0, 5, 70});
    };
    Begin(0);
    Stand(*bixel, {0, 0, 13});
    RunFor(0.3f);
    Press(Key::E);
    RunFor(0.5f);
    ASSERT_TRUE(bixel->heldItem);
    // With the Bixel holding the gift, the grab must take the gift and leave the Bixel uneaten,
    // which the next check asks.
    SantaPresses<Key::E>();
    RunFor(0.3f);
    EXPECT_FALSE(bixel->heldItem || bixel->beingEaten);
    // Joins while the Santa carries the gift, and stays for the delivery; the second joiner below
    // arrives when it is already placed.
    const int late = JoinLate();
    OnAll([] { EXPECT_EQ(The<Gift>()->object.Parent(), The<Santa>()->rightHand); });

    Stand(*bixel, {50, 0, 0});
    // Walks to within 5 units of the middle of the tree volume at z = 70, which is enough to
    // deliver without another key.
    On(1, [this] { WalkTo({0, 0, 65}); });
    RunFor(0.3f);
    JoinLate();
    OnAll([] {
        EXPECT_TRUE(The<Gift>()->placed);
        EXPECT_FALSE(The<Santa>()->holdingSomething);
        EXPECT_LT(Distance(The<Gift>()->object.Position(), {0, 2, 62}), 12);
    });
    EXPECT_EQ(On(late, [] { return The<Gift>()->paper->GetMaterial()->color; }),
              The<Gift>()->paper->GetMaterial()->color);
}

/// Whether the Santa falls, and so puts the gift down, before the service hears that a Bixel took it too.
struct GiftTakenBehindTheSanta : SantaOnlineTest, testing::WithParamInterface<bool> {};

// Both sides take the same gift while the host is deaf to the network. Once it listens again, the
// Santa's claim must win on each machine: the gift is in his hand or, if he has fallen, lies where
// he left it, and no Bixel has it.
TEST_P(GiftTakenBehindTheSanta, AGiftThatABixelTookBeforeHearingThatTheSantaHadItIsWhereTheSantaLeftIt) {
    const bool santaFalls = GetParam();
    furnishArena = [](Scene& scene) { scene.Place(GiftTemplate(), {0, 1, 12}); };
    Begin(0);
    // A Santa's death would otherwise end the match in the case where he falls.
    GiveEndlessLives();
    const int gift = The<Gift>()->ViewId();
    // This machine has not heard of the Santa's pick-up when its Bixel takes the gift, as a joiner may not have either.
    Network::PauseDispatch(true);
    SantaPresses<Key::E>();
    RunFor(0.5f);
    // Half a second after the pick-up, so that he has the gift in hand when he falls.
    if (santaFalls) On(1, [] { The<Santa>()->netView->Call("Die", To::All, Health::environment); });
    RunFor(0.2f);
    // On the host the gift still looks free, which is what makes this the late claim.
    bixel->InteractSpecific(gift);
    RunFor(0.5f);
    // Now the Santa's pick-up, and his death if there was one, reach the host after its own
    // Bixel's claim.
    Network::PauseDispatch(false);
    RunFor(1);
    OnAll([santaFalls] {
        EXPECT_EQ(The<Gift>()->object.Parent(), santaFalls ? nullptr : The<Santa>()->rightHand);
        EXPECT_FALSE(The<Gift>()->myBixel);
    });
    const auto where = [] { return The<Gift>()->object.Position(); };
    // Compared only for a gift on the ground, as one in his hand moves along with him.
    if (santaFalls) EXPECT_LT(Distance(On(1, where), where()), 0.1f) << "where it lies";
    ExpectAgreement();
}

INSTANTIATE_TEST_SUITE_P(SantaOnlineTest, GiftTakenBehindTheSanta, testing::Bool());

TEST_F(SantaOnlineTest, TheDollDevoursABixelAndComesAliveUntilItIsKilled) {
    furnishArena = [](Scene& scene) { scene.Place(ElfOnShelfTemplate(), {0, elfOnShelfSeat, 12}); };
    Begin(0);
    SantaPresses<Key::E>();
    // The flag is set on each machine's own copy. With it off, the doll in the Santa's hand must
    // leave a Bixel alone that comes near.
    bixel->canBeEaten = false;
    On(1, [] { The<Bixel>()->canBeEaten = false; });
    Stand(*bixel, {4, 0, 8});
    RunFor(1);
    EXPECT_TRUE(santa->holdingSomething && !bixel->dead);

    // Sent away and brought back, so that it comes near the doll anew with the flag already on
    // again.
    Stand(*bixel, {4, 0, 40});
    RunFor(1);
    // Only machine 1, where the Santa is played, gets the flag back; the host's copy stays off and
    // the Bixel must die all the same.
    On(1, [] { The<Bixel>()->canBeEaten = true; });
    Stand(*bixel, {4, 0, 8});
    RunFor(1);
    EXPECT_TRUE(bixel->dead);
    JoinLate();
    OnAll([] {
        EXPECT_FALSE(The<Santa>()->holdingSomething || The<SantaPickup>());
        // Exactly one may come alive, though several machines saw the meal. The assertion stops
        // here on none, since the next line uses it.
        ASSERT_EQ(World::FindAll<KillerElf>().size(), 1u);
        EXPECT_EQ(The<KillerElf>()->team, 1);
    });

    The<KillerElf>()->SendHit(100, {}, {}, Health::environment);
    JoinLate();
    OnAll([] { EXPECT_FALSE(The<KillerElf>()); });
}

TEST_F(SantaOnlineTest, TheMilkManCannotBeHurtButCanBeDrunk) {
    furnishArena = [](Scene& scene) {
        // Without speed he stays within the Santa's reach.
        scene.Place(CreatureNamed("MilkMan"), {0, 2.2f, 12}).Get<NavAgent>()->speed = 0;
    };
    Begin(0);
    The<MilkMan>()->SendHit(100, {}, {}, bixel->ViewId());
    SantaPresses<Key::E>();
    RunFor(1.8f);
    // He is still in the hand at this point; the time that joining takes lets the drink end before
    // the machines are asked.
    EXPECT_EQ(The<MilkMan>()->object.Parent(), santa->rightHand);
    JoinLate();
    OnAll([] { EXPECT_FALSE(The<MilkMan>()); });
}

TEST_F(SantaOnlineTest, AMilkManDrunkAsTheMasterIsLostIsTakenAwayByTheNextAndGoneForAJoiner) {
    furnishArena = [](Scene& scene) {
        scene.Place(CreatureNamed("MilkMan"), {0, 2.2f, 12}).Get<NavAgent>()->speed = 0;
    };
    // Begin seats only two, but here a second machine has to be left beside the Santa's once the
    // host is gone.
    StartOnline({.mode = ModeId::Classic, .seats = {{.team = 0}, {.team = 1}, {.team = 0}}});
    On(1, [this] {
        Stand(*Human(), {});
        AimAt({0, 2, 35});
    });
    SantaPresses<Key::E>();
    RunFor(1.8f);
    ASSERT_TRUE(The<MilkMan>()->dead) << "caught";
    // The master would have taken it away once drunk, and the others hear that it is gone only after that.
    SetWeather(0.4, 0);
    PullPlug(0);
    // Time is run from machine 1, as machine 0 is cut off. Within these 3 seconds the new master
    // has to take the milk man away.
    On(1, [this] { RunFor(3); });
    const int late = JoinLate();
    // The joiner may keep a dead one but not a walking one; on the Santa's machine, asked after
    // it, nothing may be left.
    const auto walks = [] { return The<MilkMan>() && !The<MilkMan>()->dead; };
    EXPECT_FALSE(On(late, walks));
    EXPECT_FALSE(On(1, [] { return static_cast<bool>(The<MilkMan>()); })) << "still in the Santa's hand";
}

int killsLogged = 0; // on this machine

/// What this machine keeps of a player's eats and kills: stored eats, stored Santas beaten, kills, deaths, and the log.
List<int> Tallies() {
    const Player me = Network::LocalPlayer();
    return {Preferences::GetInt("BixelsEaten"),
            Preferences::GetInt(Match::Get().GetCurrentMode()->statsPrefix + "SantaKOs"), me.GetInt("K", 0),
            me.GetInt("D", 0), killsLogged};
}

TEST_F(SantaOnlineTest, TheEaterAndTheSlayerOfTheSantaEachCountItOnTheirOwnMachine) {
    Begin(0);
    OnAll([] {
        killsLogged = 0;
        Log::SetListener([](Log::Level, std::string_view line) { killsLogged += line == "got a kill"; });
    });
    const auto tallies = [] { return Tallies(); };
    // Stored counts need not start at 0, so the checks below compare growth: from {3, 0, 1, 0, 0}
    // to {4, 0, 2, 0, 0} is {1, 0, 1, 0, 0}.
    const List<int> bixels = On(0, tallies), santas = On(1, tallies);
    const auto grew = [](const List<int>& before, const List<int>& after) {
        List<int> growth;
        for (int i = 0; i < before.Count(); ++i) growth.Add(after[i] - before[i]);
        return growth;
    };

    On(1, [id = bixel->ViewId()] { The<Santa>()->netView->Call("EatBixel", To::All, id); });
    // Looks shortly before and shortly after the end of the chewing, at 1.1 and 1.4 seconds, to
    // show that the eat is counted at its end.
    RunFor(1.1f);
    EXPECT_EQ(grew(santas, On(1, tallies)), (List<int>{0, 0, 0, 0, 0})) << "not before he has chewed";
    RunFor(0.3f);
    ASSERT_TRUE(bixel->dead);
    EXPECT_EQ(grew(santas, On(1, tallies)), (List<int>{1, 0, 1, 0, 0})) << "a kill of his own";

    Kill(*santa, bixel->ViewId());
    RunFor(0.5f);
    ASSERT_TRUE(santa->dead);
    // From the first reading on, the Bixel's player has beaten one Santa, made one kill, died once
    // by being eaten and logged one line.
    EXPECT_EQ(grew(bixels, On(0, tallies)), (List<int>{0, 1, 1, 1, 1})) << "eaten once, and his kill";
    // The eat and its kill are still there once, now with his death. His log count stays 0, as
    // eating writes no kill line.
    EXPECT_EQ(grew(santas, On(1, tallies)), (List<int>{1, 0, 1, 1, 0}));
    EXPECT_TRUE(Manager().inGameDebug->text.starts_with("You have ")) << Manager().inGameDebug->text;
    EXPECT_TRUE(On(1, [] { return Manager().inGameDebugSmall->text.find(" has ") != std::string::npos; }));
    // Taken off on each machine, as this fixture has no TearDown of its own to do it.
    OnAll([] { Log::SetListener({}); });
}

/// A knocked-out Santa flies about freely as a spectator until the Bixels' win shows, and then watches the winners
/// like everybody else, whatever he holds.
TEST_F(SantaOnlineTest, AFallenSantaWatchesTheWinnersThroughTheEndScreen) {
    Begin(0);
    // Stays down through the end screen: a camera that still flew as a spectator's would drift
    // away from its place.
    On(1, [this] { Hold(Key::W); });
    Kill(*santa, bixel->ViewId());
    ASSERT_TRUE(RunUntil([] { return Shows("VICTORY!"); }, 3));
    // Looks once a second, as a camera may start in the right place and leave it later.
    for (int second = 0; second < 4; ++second) {
        RunFor(1);
        SCOPED_TRACE(std::to_string(second + 1) + " s into the end screen");
        On(1, [] {
            const Pose end = Manager().GetMap()->endGameCamPos;
            const SceneObject& eye = Camera::Main()->object;
            EXPECT_TRUE(IsNear(eye.Position(), end.position, 0.1f));
            EXPECT_LT(Angle(eye.Rotation(), end.rotation), 1);
            EXPECT_FALSE(Cursor::Locked());
        });
    }
    On(1, [this] { Release(Key::W); });
}

struct LateUltimateTest : SantaOnlineTest, testing::WithParamInterface<int> {
    /// On this machine: the ultimate is on, and all that shows it.
    static bool Ulting() {
        // Only variants 1 and 2 are played, so a machine without a Rudolph has a Stelf.
        if (const auto rudolph = The<Rudolph>()) return rudolph->ult.active && rudolph->laser.active;
        const Ref<Stelf> stelf = The<Stelf>();
        return stelf->ult.active && stelf->invisible && stelf->ult.swordMesh->IsActive();
    }
};

TEST_P(LateUltimateTest, ALatePlayerSeesItToItsEnd) {
    Begin(GetParam());
    // Rudolph's beam needs the button held as well; it is let go only after both ends are noted,
    // or Ulting would turn false too early.
    const bool beams = GetParam() == 1;
    On(1, [this, beams] {
        Menu().ChangeUltimateBar(100);
        Press(Key::Q);
        if (beams) Hold(MouseButton::Left);
    });
    const float begun = Time::Now();
    const int late = JoinLate();
    // The join has to fall inside the ultimate, or the newcomer would have nothing to see.
    ASSERT_LT(Time::Now() - begun, 9);
    EXPECT_TRUE(On(late, [] { return Ulting(); }));
    float ends[2] = {0, 0}; // on the owner's machine and on the late one's
    Await(
        [&] {
            // An end of 0 means still going, so each machine's end is noted once, in the first
            // frame that shows it.
            for (int which = 0; which < 2; ++which)
                if (!ends[which] && !On(which ? late : 1, [] { return Ulting(); })) ends[which] = Time::Now();
            return ends[0] && ends[1];
        },
        "its end");
    EXPECT_NEAR(ends[1], ends[0], 0.2f);
    On(1, [this] { Release(MouseButton::Left); });
}

INSTANTIATE_TEST_SUITE_P(RudolphAndStelf, LateUltimateTest, testing::Values(1, 2));

} // namespace
} // namespace tolvenar
