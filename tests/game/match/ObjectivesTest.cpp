// Flags, eggs and ship parts, played for on their own maps by two machines.
#include "content/maps/castles/CCTF.h"
#include "content/maps/easter/EasterLand.h"
#include "content/maps/ship/SantaShip.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/match/objectives/ShipPipe.h"
#include "game/match/objectives/TeamFlag.h"
#include "support/OnlineTest.h"

namespace tolvenar {
namespace {

using Route = List<Vec3>;
using FlagState = TeamFlag::FlagState;

// Both machines run the real game, and a test says which of them acts. Put and On name a machine,
// while Follow, Fetch and ShootDown act for the machine whose code is running, so for the guest
// they are wrapped in On(1, ...).
class ObjectivesTest : public OnlineTest {
protected:
    // Picks by distance from object to point, with no limit on how far that is. There must be at
    // least one Kind in the world, since ranges::min has no answer for an empty range.
    template <class Kind>
    static Kind& Nearest(Vec3 point) {
        return *std::ranges::min(World::FindAll<Kind>(), {},
                                 [point](const Ref<Kind>& one) { return Distance(one->object.Position(), point); });
    }
    static TeamFlag& Flag(int team) {
        for (const auto& flag : World::FindAll<TeamFlag>())
            if (flag->teamId == team) return *flag;
        throw std::logic_error("no such flag");
    }
    static int Points(int team) { return Mode().teams[team].teamObjectivePoints; }
    static Ref<Item> Held() { return Human().As<Bixel>()->heldItem; }

    void Put(int machine, Vec3 spot) {
        On(machine, [this, spot] {
            Stand(*Human(), spot);
            RunFor(0.3f);
        });
    }
    // A walk that falls short is an error only while the match is played. The last delivery can
    // end the match in mid-walk, and the remaining points are then let pass.
    void Follow(const Route& route) {
        for (const Vec3 point : route)
            if (!WalkTo(point, 3) && Manager().IsPlaying())
                throw std::runtime_error(fmt::format("cannot walk to ({}, {})", point.x, point.z));
    }
    /// Walks there, presses the pick-up key, and walks back to the start.
    void Fetch(Route route) {
        // The thing to pick up lies at the last point and the place to deliver it is the first.
        // {base, bridge, flag} walks all three, presses the key at the flag, then walks bridge and
        // base.
        Follow(route);
        Press(Key::E);
        ASSERT_TRUE(Held());
        std::ranges::reverse(route);
        // After the reversal the first point is the one where the player already stands.
        route.erase(route.begin());
        Follow(route);
    }
    void ShootDown(Item& target, Vec3 aim) {
        AimAt(aim);
        Hold(MouseButton::Left);
        EXPECT_TRUE(RunUntil([&] { return target.destroyed; }, 60)) << target.object.name << " " << target.health;
        Release(MouseButton::Left);
    }
    // Waits for the score on the machines instead of comparing at once, because it reaches the
    // others over the network.
    void ExpectPoints(int first, int second) {
        AwaitAll([=] { return Points(0) == first && Points(1) == second; }, "the score");
    }
    // The match must be over before the points are compared. The winner is known by having exactly
    // the number that the mode asks for.
    void ExpectWinner(int team) {
        AwaitAll([] { return !Manager().IsPlaying(); }, "the end");
        OnAll([team] { EXPECT_EQ(Mode().teams[team].teamObjectivePoints, Mode().pointsToWin); });
    }

    // One egg from the middle, two from z -92 and 92, and one beyond each grove make five. The
    // score is checked at four, because the fifth ends the match.
    void GatherFiveEggs() {
        const Vec3 basket = easter::baskets[0], crossing{-118, 0, 0}, foot{-34, 0, 0};
        Put(1, {120, 0, -14});
        Put(0, crossing);
        Fetch({basket, {}});
        for (const float side : {-1, 1})
            Fetch({basket, foot, {-10, 0, side * 32}, {-9, 0, side * 42}, {0, 0, side * 46}, {0, 0, side * 92}});
        // The two grove routes mirror each other: negating crossing and grove turns x -118 into
        // 118 for the second.
        Fetch({basket, crossing, -easter::grove, {-86, 0, -92}});
        ExpectPoints(4, 0);
        Fetch({basket, -crossing, easter::grove, {86, 0, 92}});
        ExpectWinner(0);
    }
};

TEST_F(ObjectivesTest, AGuestWinsByCapturingThreeFlags) {
    StartOnline({.mode = ModeId::CaptureTheFlag, .map = "CCTF"});
    Put(0, {-112, 0, 70});
    Put(1, {108, 0, 0});
    // The score is awaited after each lap, so a new lap starts from a capture that both machines
    // know of. The third one also ends the match, which ExpectWinner then confirms.
    for (int captures = 1; captures <= 3; ++captures) {
        On(1, [this] { Fetch({castles::flagBases[1], {40, 0, 0}, {0, 0, 14}, {-40, 0, 0}, castles::flagBases[0]}); });
        ExpectPoints(0, captures);
    }
    ExpectWinner(1);
}

TEST_F(ObjectivesTest, AFlagIsOnlyForTheEnemyAndScoresOnlyWhileTheOtherIsHome) {
    StartOnline({.mode = ModeId::CaptureTheFlag, .map = "CCTF"});
    const Vec3 blue = castles::flagBases[0], red = castles::flagBases[1];
    Put(0, blue + Vec3::right);
    // Team 0 stands beside its own flag here, so the key must leave the hand empty.
    Press(Key::E);
    EXPECT_FALSE(Held());
    // The call below goes to both machines and each has to refuse it, so the one refusal is
    // announced on each.
    expectedRefusals = 1;
    On(1, [this] { expectedRefusals = 1; });
    // Calls Equip directly, without the key press, to show that the rule also holds where the call
    // arrives.
    Flag(0).netView->Call("Equip", To::All, IdOf(0));
    RunFor(0.3f);
    OnAll([] { EXPECT_FALSE(Flag(0).myBixel); });

    Put(0, red + Vec3::left);
    Press(Key::E);
    Put(1, blue + Vec3::right);
    On(1, [this] { Press(Key::E); });
    Put(1, {-100, 0, 0});
    // Each side now holds the other's flag. Machine 0 stands at its own base with the red one, but
    // its blue flag is away, so the score stays at 0 to 0.
    Put(0, blue);
    ExpectPoints(0, 0);
    // The state is told from the viewer's side: the same stolen flag is EnemyHas for its owners
    // and FriendlyHas for the thief's team.
    EXPECT_EQ(Flag(0).current, FlagState::EnemyHas);
    EXPECT_EQ(On(1, [] { return Flag(0).current; }), FlagState::FriendlyHas);
    AimAt({-100, 4, 0});
    EXPECT_TRUE(Flag(0).enemyHas->object.IsActive());
    EXPECT_FALSE(Flag(1).teammateHas->object.IsActive()) << "the flag in one's own hand";

    // The thief is clubbed down, and the flag goes home by itself.
    Put(0, {-104, 0, 0});
    Hold(MouseButton::Left);
    Await([] { return Flag(0).current == FlagState::Returning; }, "the thief to fall");
    Release(MouseButton::Left);
    RunFor(6);
    // A fill of 0.4 after 6 seconds means a countdown of 10, so about 4 seconds are left and the
    // wait of 4.5 covers them.
    EXPECT_NEAR(Flag(0).respawnFiller->Fill(), 0.4f, 0.02f);
    AwaitAll([blue] { return Distance(Flag(0).object.Position(), blue) < 2; }, "the return", 4.5f);
    // Machine 0 still carries the red flag. With the blue one home again, the same walk to the
    // base now scores.
    WalkTo(blue);
    ExpectPoints(1, 0);

    // The reference turns empty once its marker is gone, so this shows that a destroyed flag takes
    // its marker along.
    const Ref marker = Flag(0).enemyHas;
    Flag(0).object.Destroy();
    RunFrames(3);
    EXPECT_FALSE(marker);
}

TEST_F(ObjectivesTest, AFlagTakenUpAgainStopsItsCountdownAndShowsItsCarrierNoMarker) {
    StartOnline({.mode = ModeId::CaptureTheFlag, .map = "CCTF"});
    TeamFlag& flag = Flag(1);
    Put(0, castles::flagBases[1] + Vec3::left);
    Press(Key::E);
    ASSERT_TRUE(Held());
    Put(0, {40, 0, 0});
    flag.netView->Call("Drop", To::All);
    AimAt(flag.object.Position());
    RunFor(6);
    ASSERT_TRUE(flag.respawning->object.IsActive());

    const float fill = flag.respawnFiller->Fill();
    Press(Key::E);
    ASSERT_TRUE(Held());
    // 6 seconds before the pick-up and 5 after it make 11, past the 10 of the countdown. Had it
    // gone on running, the flag would have left the hand by now.
    RunFor(5);
    EXPECT_EQ(Held(), &flag) << "no return follows";
    EXPECT_NEAR(flag.respawnFiller->Fill(), fill, 0.01f) << "the countdown has stopped";
    for (const Ref<Image>& marker : {flag.teammateHas, flag.enemyHas, flag.respawning})
        EXPECT_FALSE(marker->object.IsActive()) << marker->object.name;
    EXPECT_EQ(On(1, [] { return Flag(1).current; }), FlagState::EnemyHas);
}

TEST_F(ObjectivesTest, AJoinerCountsADroppedFlagDownAndTheNextMasterReturnsIt) {
    StartOnline({.mode = ModeId::CaptureTheFlag, .seats = {{0}, {1}, {0}}, .map = "CCTF"});
    Put(0, castles::flagBases[1] + Vec3::left);
    Press(Key::E);
    Put(0, {40, 0, 0});
    // The carrier's death drops the flag away from its base, which starts the countdown before the
    // joiner arrives.
    Kill(*Human());
    const int late = JoinLate();
    RunFor(2);
    EXPECT_EQ(On(late, [] { return Flag(1).current; }), FlagState::Returning);
    const auto fill = [] { return Flag(1).respawnFiller->Fill(); };
    // The joiner has to be told how far the countdown is, not just that it runs: 0.03 of 10
    // seconds allows a difference of 0.3.
    EXPECT_NEAR(On(late, fill), fill(), 0.03f);

    // Below 0.01 less than a tenth of a second is left, so the master is gone before the return
    // and its successor has to carry it out.
    Await([&] { return fill() < 0.01f; }, "the last moment");
    PullPlug(0);
    AwaitAll([] { return Flag(1).current == FlagState::None; }, "the return");
}

TEST_F(ObjectivesTest, BixelsWinAHuntAgainstSanta) {
    // Static, so that the listener can count in it without capturing anything.
    static int checksLogged = 0;
    Log::SetListener([](Log::Level, std::string_view line) { checksLogged += line == "here tho"; });
    StartOnline({.mode = ModeId::EggHunt, .map = "EasterLand"});
    GatherFiveEggs();
    Log::SetListener({});
    EXPECT_GT(checksLogged, 0); // the master's win check says so each time that it weighs the eggs
    EXPECT_EQ(checksLogged % 2, 0);
}

TEST_F(ObjectivesTest, ATeamWinsAHuntBetweenBixelsWhereEggsCannotBreak) {
    StartOnline({.mode = ModeId::BixelEggHunt, .map = "EasterLand"});
    // This is the middle egg, the first that GatherFiveEggs fetches. If the hit broke it, there
    // would be nothing to pick up there.
    Nearest<EasterEgg>({}).SendHit(1000, {}, {}, IdOf(0));
    GatherFiveEggs();
}

TEST_F(ObjectivesTest, SantaScoresForALooseEggButNotForOneInTheBasket) {
    StartOnline({.mode = ModeId::EggHunt, .map = "EasterLand"});
    Put(1, {0, 0, -62});
    // The id is kept because it names the same egg on every machine, whereas a reference belongs
    // to one machine's world.
    const int broken = Nearest<EasterEgg>({0, 0, -92}).ViewId();
    On(1, [this] { ShootDown(Nearest<EasterEgg>({0, 0, -92}), {0, 1.3f, -92}); });
    ExpectPoints(0, 1);

    EasterEgg& egg = Nearest<EasterEgg>({});
    Put(0, {-3, 0, 0});
    Press(Key::E);
    // The other team's basket comes first and must give no point. The same egg then scores in
    // basket 0.
    Put(0, easter::baskets[1]);
    ExpectPoints(0, 1);
    Put(0, easter::baskets[0]);
    // Once delivered, the egg neither breaks for Santa's point nor can be taken out again.
    egg.SendHit(1000, {}, {}, IdOf(1));
    Press(Key::E);
    EXPECT_FALSE(Held());
    // Joining before the checks makes the newcomer prove that it was told of the score, the broken
    // egg and the delivered one.
    JoinLate();
    ExpectPoints(1, 1);
    OnAll([broken] {
        EXPECT_TRUE(Nearest<EasterEgg>(easter::baskets[0]).disabledInBasket);
        EXPECT_TRUE(NetworkView::Find<EasterEgg>(broken)->destroyed);
    });
}

TEST_F(ObjectivesTest, AnEggThatAJoinerChipsWhileItCatchesUpEndsWithTheSameHealthEverywhere) {
    StartOnline({.mode = ModeId::EggHunt, .map = "EasterLand"});
    SetWeather(0.3, 0);
    const int egg = Nearest<EasterEgg>({}).ViewId(), joiner = GoOnline();
    On(joiner, [this, egg] {
        JoinCustomRoom();
        AwaitMatch();
        // Some of these cross the health that the master replays to it.
        for (int hit = 0; hit < 20; ++hit) {
            // Twenty hits of 1, a tenth of a second apart, spread over the two seconds in which
            // the joiner is still being brought up to date.
            NetworkView::Find<EasterEgg>(egg)->SendHit(1, {}, {}, Health::environment);
            RunFor(0.1f);
        }
    });
    ExpectSame([egg] { return NetworkView::Find<EasterEgg>(egg)->health; });
}

TEST_F(ObjectivesTest, AnEggCanBeTakenUpAgainAndComesBackFromTheLagoon) {
    StartOnline({.mode = ModeId::BixelEggHunt, .map = "EasterLand"});
    const int egg = Nearest<EasterEgg>({}).ViewId();
    RunFor(1);
    for (const auto& each : World::FindAll<EasterEgg>()) EXPECT_TRUE(each->rb->IsSleeping()) << "so it costs nothing";
    Put(1, {-3, 0, 0});
    On(1, [this] {
        // The same key takes up, puts down and takes up again, so the egg is in hand when its
        // carrier drowns.
        for (const bool holds : {true, false, true}) {
            Press(Key::E);
            RunFor(0.3f);
            EXPECT_EQ(static_cast<bool>(Held()), holds);
        }
        Stand(*Human(), {-140, 0, 80});
        Await([] { return !Human(); }, "drowning");
    });
    // The egg started in the middle, so lying within 2 of the origin means that it is back.
    AwaitAll([egg] { return NetworkView::Find<EasterEgg>(egg)->object.Position().Length() < 2; }, "its return");
}

TEST_F(ObjectivesTest, BixelsWinByWreckingTheShip) {
    // The seats are swapped: the guest, machine 1, plays for team 0 and does the wrecking.
    StartOnline({.mode = ModeId::SantaShip, .seats = {{1}, {0}}, .map = "SantaShip"});
    Put(0, {-12, 0, 62});
    // Each part, and a spot from which it is in sight.
    constexpr float high = ship::quarterdeck;
    const std::pair<Vec3, Vec3> targets[] = {{{0, ship::fightingTop, 12}, {0, ship::fightingTop, -10}},
                                             {{-20, high, -102}, {-20, high, -80}},
                                             {{20, high, -102}, {20, high, -80}},
                                             {{-72, 0, 0}, {-50, 0, 0}},
                                             {{72, 0, 0}, {50, 0, 0}},
                                             {{0, 0, -102}, {8, 0, -80}},
                                             {{0, ship::forecastle, 114}, {0, ship::forecastle, 94}}};
    for (int wrecked = 0; const auto& target : targets) {
        Put(1, target.second);
        On(1, [this, base = target.first] {
            ShipPipe& part = Nearest<ShipPipe>(base);
            // Leaves 7 health, whatever the part had, so that the shots that follow still do the
            // final damage.
            part.SendHit(part.health - 7, base, {}, Human()->ViewId()); // three shots show as much as fifty
            ShootDown(part, base + Vec3::up * 5);
        });
        ExpectPoints(++wrecked, 0);
        // Someone who joins after two parts must count those two as well, which the check below
        // asks of all machines from here on.
        if (wrecked == 2) JoinLate();
        OnAll([wrecked] { EXPECT_EQ(ShipPipe::destroyedCount, wrecked); });
    }
    ExpectWinner(0);
}

TEST_F(ObjectivesTest, OtherModesHaveNoObjectives) {
    // The same map as in the test above, so the missing parts are due to the mode.
    StartOnline({.map = "SantaShip"});
    EXPECT_TRUE(World::FindAll<ShipPipe>().empty());
}

} // namespace
} // namespace tolvenar
