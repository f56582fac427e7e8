#include "SecretsPlay.h"
#include "content/maps/MapCatalogue.h"
#include "engine/navigation/NavAgent.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "game/Layers.h"
#include "game/bots/creatures/guardians/GingerbreadMan.h"
#include "game/bots/creatures/guardians/Yeti.h"
#include "game/match/network/BixelNetworkManager.h"
#include "game/vehicles/Vehicle.h"
#include "game/world/movers/Props.h"

namespace tolvenar {
namespace {

constexpr int solver = 1, victim = 2; // machines; the solver's team has its number, and the victim joins midway

class SecretsTest : public SecretsPlay, public testing::WithParamInterface<const char*> {
protected:
    static List<int> Solutions() {
        List<int> here;
        for (int i = 0; i < std::ssize(solutions); ++i)
            if (std::string_view(solutions[i].map) == GetParam()) here.Add(i);
        return here;
    }

    static Ref<Health> Prize(int which) {
        for (const auto& thing : All<Health>())
            if (thing->object.name == solutions[which].prize) return thing;
        return {};
    }

    static std::string Progress() {
        std::string state;
        const auto note = [&](const Component& it, auto... facts) {
            state += it.object.name + ((" " + testing::PrintToString(facts)) + ...) + "\n";
        };
        for (const auto& it : All<AIBot>())
            if (!it->dead && it->object.IsActive())
                note(*it, it->team, it->IsTargetable(), std::round(it->object.Scale().x * 10));
        for (const auto& it : All<KeyItem>()) note(*it, it->destroyed || !it->object.IsActive());
        for (const auto& it : All<Collection>()) note(*it, it->Attached());
        for (const auto& it : All<Den>()) note(*it, it->IsOpened());
        for (const auto& it : All<NarwhalPoints>()) note(*it, it->correctCode, it->codeEntered, it->used);
        for (const auto& it : All<FishingRod>()) note(*it, it->skrtedOnEm);
        for (const auto& it : All<Seal>()) note(*it, it->team, static_cast<bool>(it->ball->object.Parent()));
        for (const auto& it : All<OpenChest>()) note(*it, std::round(it->lid->Up().y * 10));
        for (const auto& it : All<Vehicle>()) note(*it, it->mainCol->IsEnabled());
        return state;
    }

    static void Toughen() {
        for (const auto& character : Manager().LivingCharacters()) character->health = 5000;
    }

    void JoinAndCompare() {
        JoinLate();
        OnAll([] { Toughen(); });
        ExpectSame([] { return Progress(); });
    }

    void ExpectItFights(int which) {
        AwaitAll([which] { return Prize(which)->object.IsActive() && Prize(which)->team == solver; }, "the waking");
        On(victim, [this, which] {
            const int before = Human()->health;
            for (int second = 0; second < 30 && Human()->health == before; ++second) {
                if (second % 5 == 0)
                    Stand(*Human(), Prize(which)->object.Position() + Prize(which)->object.Forward() * 12);
                RunFor(1);
            }
            EXPECT_LT(Human()->health, before);
        });
        // It is halted, so that the next creature's blows can be told from its own.
        OnAll([which] {
            for (const auto& bot : All<AIBot>())
                if (bot->object.name == solutions[which].prize) bot->SetEnabled(false);
        });
        On(victim, [this] { RunFor(6); });
    }

    void ExpectItCanBeRidden(int which) {
        On(solver, [this, which] {
            RunFor(2);
            Fetch(*Prize(which).As<Item>());
            EXPECT_TRUE(Human().As<Bixel>()->IsRiding());
            Press(Key::E);
            RunFor(1);
        });
    }
};

TEST_P(SecretsTest, AreSolvedByPlayAcrossAChangeOfMasterAndShownToJoiners) {
    StartOnline({.mode = ModeId::FreeForAll, .seats = {{0}, {solver}}, .map = GetParam()});
    GiveEndlessLives();
    OnAll([] { Toughen(); });
    for (const int which : Solutions()) On(solver, [this, at = long{which}] { solutions[at].begin(*this); });
    JoinAndCompare();

    PullPlug(0);
    AwaitAll([] { return Network::Players().Count() == 2; }, "the master's leaving", 30);
    for (const int which : Solutions()) {
        SCOPED_TRACE(solutions[which].prize);
        On(solver, [this, at = long{which}] { solutions[at].finish(*this); });
        if (On(solver, [which] { return static_cast<bool>(Prize(which).As<AIBot>()); }))
            ExpectItFights(which);
        else if (*solutions[which].prize)
            ExpectItCanBeRidden(which);
        for (const int machine : Machines()) {
            const float progress = On(machine, [which] {
                return Preferences::GetFloat(std::string("Achievement ") + solutions[which].achievement);
            });
            EXPECT_EQ(progress > 0, machine == solver && *solutions[which].achievement) << "machine " << machine;
        }
    }
    JoinAndCompare();

    const int felled = On(solver, [] {
        for (const auto& bot : All<AIBot>())
            if (bot->object.IsActive()) bot->SendHit(1000, {}, {}, Health::environment);
        return All<AIBot>().Count();
    });
    if (felled > 0) JoinAndCompare();
}

TEST_F(SecretsPlay, CreaturesWakeThoughTheMasterWasLostUnnoticedAsTheirSecretsWereSolved) {
    StartOnline({.map = "NorthPole"});
    PullPlug(0);
    On(solver, [] {
        The<EskimoDoor>().Deliver(solver);
        for (const int part : {SnowMan::SCARF, SnowMan::NOSE}) The<SnowMan>().Deliver(part, solver);
        The<YetiPlate>().netView->Call("AbominableSnowman", To::All, solver, Network::LocalPlayer());
    });
    AwaitAll([] { return std::ranges::count(All<AIBot>(), solver, [](const auto& bot) { return bot->team; }) == 3; },
             "all three", 30);
}

TEST_F(SecretsPlay, AJoinerHearsOfTheCaptainsDeathThoughItFellJustAfterTheWrecksReplay) {
    StartOnline({.mode = ModeId::FreeForAll, .map = "BixelCove"});
    GhostBixel& captain = The<GhostBixel>();
    captain.SendHit(captain.health / 2, {}, {}, Health::environment); // the joiner's copy is whole until its replay
    const int late = JoinUntilItsMapIsUp();
    RunFor(0.2f); // the wreck has answered the joiner, and the captain not yet
    captain.SendHit(captain.health, {}, {}, Health::environment);
    RunFor(2);
    EXPECT_TRUE(On(late, [] { return The<GhostBixel>().dead; }));
}

TEST_F(SecretsPlay, AJoinerHearsOfTheCaptainsStrikeThoughItHadNotHeardOfTheStrikerYet) {
    StartOnline({.mode = ModeId::FreeForAll, .map = "BixelCove"});
    On(solver, [] { Network::PauseDispatch(true); }); // it hears of the joiner late, and brings it its Bixel late
    const int late = JoinUntilItsMapIsUp();
    On(late, [this] { expectedRefusals = 1; }); // the striker's own word, there
    RunFor(0.6f);                               // the wreck and the captain have answered the joiner
    On(solver, [] {
        The<GhostBixel>().netView->Call("SetSworded", To::All, Human()->team);
        Network::PauseDispatch(false);
    });
    RunFor(2);
    EXPECT_TRUE(On(late, [] { return The<GhostBixel>().WasHorned(); }));
}

TEST_F(SecretsPlay, TurnDownADeliveryThatNamesSomeoneElseAsItsSolver) {
    StartOnline({.map = "NorthPole"});
    static constexpr int forgeries = 4; // each machine turns each of them down, the sender's own copy too
    expectedRefusals = forgeries;
    On(solver, [this] {
        expectedRefusals = forgeries;
        const Player other = Network::Master();
        The<EskimoDoor>().netView->Call("ElectricEskimo", To::All, solver, other);
        for (const int part : {SnowMan::SCARF, SnowMan::NOSE})
            The<SnowMan>().netView->Call("AttachPart", To::All, part, solver, other);
        The<YetiPlate>().netView->Call("AbominableSnowman", To::All, solver, other);
    });
    RunFor(2);
    for (const int machine : Machines()) {
        SCOPED_TRACE(machine);
        EXPECT_TRUE(On(machine, [] {
            return !The<EskimoDoor>().IsOpened() && The<SnowMan>().Attached() == 0 &&
                   !The<YetiPlate>().flourish->IsActive();
        }));
        EXPECT_EQ(On(machine,
                     [] {
                         float progress = 0;
                         for (const std::string achievement : {"igloo", "snowman", "yeti"})
                             progress += Preferences::GetFloat("Achievement " + achievement);
                         return progress;
                     }),
                  0);
    }
}

TEST_F(SecretsPlay, TheCaptainIsStruckOnlyForATeamThatTheStrikerPlays) {
    StartOnline({.mode = ModeId::FreeForAll, .map = "BixelCove"});
    expectedRefusals = 1; // on every machine, the sender's own copy too
    const int otherTeam = Human()->team;
    On(solver, [this, otherTeam] {
        expectedRefusals = 1;
        The<GhostBixel>().netView->Call("SetSworded", To::All, otherTeam);
    });
    RunFor(1);
    AwaitAll([] { return !The<GhostBixel>().WasHorned(); }, "the forged blow to be ignored");
    On(solver, [] { The<GhostBixel>().netView->Call("SetSworded", To::All, Human()->team); });
    AwaitAll([] { return The<GhostBixel>().WasHorned(); }, "the blow");
}

TEST_F(SecretsPlay, AGingerbreadHouseFallsToTenBlowsOfItsEnemiesAndTakesItsMenWithIt) {
    StartOnline({.map = "ChristmasHome"});
    On(solver, [] {
        for (const int drop : {0, 1, 2}) The<GingerbreadHouse>().Deliver(drop, Human()->team);
    });
    AwaitAll([] { return The<GingerbreadHouse>().activated; }, "the house's waking");
    const auto hit = [this](int blows, bool byItsOwnSide) {
        On(solver, [blows, byItsOwnSide] {
            const int attacker = byItsOwnSide ? The<GingerbreadHouse>().myGingers[0]->ViewId() : Health::environment;
            for (int blow = 0; blow < blows; ++blow) The<GingerbreadWalls>().SendHit(3, {}, {}, attacker);
        });
        RunFor(1);
    };
    const auto standing = [this](int health, bool men) {
        for (const int machine : Machines()) {
            SCOPED_TRACE(machine);
            EXPECT_EQ(On(machine, [] { return The<GingerbreadHouse>().health; }), health);
            EXPECT_EQ(On(machine, [] { return The<GingerbreadHouse>().activated; }), men);
            EXPECT_EQ(On(machine,
                         [] {
                             return std::ranges::count_if(The<GingerbreadHouse>().myGingers,
                                                          [](const auto& man) { return man->IsTargetable(); });
                         }),
                      men ? 5 : 0);
        }
    };
    hit(3, true);
    standing(50, true);
    hit(9, false);
    standing(5, true);
    hit(1, false);
    standing(0, false);
}

TEST_F(SecretsPlay, AJoinerSeesTheYetiBreakOutAndHurtsItNoSoonerThanItsOwnerDoes) {
    StartOnline({.mode = ModeId::FreeForAll, .map = "NorthPole"});
    Yeti& yeti = *The<YetiPlate>().abominableSnowman;
    const int late = GoOnline();
    On(late, [this] { JoinCustomRoom(); });
    Await([] { return Network::Players().Count() == 3; }, "the joiner");
    The<YetiPlate>().netView->Call("AbominableSnowman", To::All, solver, Network::LocalPlayer());
    Await([] { return Network::Players().back().GetInt(BixelNetworkManager::PlayerProperties::LOADED) != -1; },
          "the joiner's map");
    RunFor(1); // the plate has answered the joiner
    ASSERT_FALSE(yeti.IsTargetable()) << "the yeti is out of the ice already";
    yeti.SendHit(yeti.health, {}, {}, Health::environment); // nothing hurts it inside the ice
    Await([&] { return yeti.IsTargetable(); }, "the yeti's break-out");
    EXPECT_FALSE(On(late, [] { return The<Yeti>().dead; })) << "it died there, inside the ice";
    AwaitAll([] { return The<Yeti>().IsTargetable(); }, "the yeti's break-out everywhere");
    ExpectSame([] { return The<Yeti>().health; });
}

TEST_F(SecretsPlay, AKnockOffTheSealsNoseIsAsHardAsTheHitIsFarAndTheSealLetsTheBallGo) {
    StartOnline({.mode = ModeId::FreeForAll, .map = "NorthPole"});
    SealBall& ball = The<SealBall>();
    Await([&] { return static_cast<bool>(ball.object.Parent()); }, "the seal's catch", 30);
    const Ref<RigidBody> body = ball.object.Get<RigidBody>();
    const Vec3 from = ball.object.Position() + Vec3{0, 0, -10};
    ball.SendHit(1, from, Vec3::forward, Human()->ViewId());
    RunFrames(2);
    EXPECT_FALSE(ball.object.Parent()) << "caught back at once";
    EXPECT_NEAR(body->Velocity().Flat().Length(), 10 * ball.amount / body->Mass(), 4) << "no softer for a far hit";
    RunFor(0.3f);
    EXPECT_FALSE(ball.object.Parent());
}

TEST_F(SecretsPlay, AStepRightAfterAWrongCodeCountsOnNoMachine) {
    StartOnline({.map = "NorthPole"});
    On(solver, [] {
        The<NarwhalShrine>().Deliver();
        const NarwhalPoints& panel = The<NarwhalPoints>();
        const std::string wrong = std::to_string((panel.correctCode[0] - '0' + 1) % NarwhalPoints::digits);
        // The last comes before the master has judged the first four anywhere.
        for (int step = 0; step <= NarwhalPoints::codeLength; ++step) panel.netView->Call("AddToText", To::All, wrong);
    });
    RunFor(1); // the master's verdict has come back to everyone
    ExpectSame([] { return The<NarwhalPoints>().codeEntered; });
    EXPECT_EQ(The<NarwhalPoints>().codeEntered, "");
}

/// Whether the one who took the fishing rod over strikes during a bite of its own afterwards.
class FishingRace : public SecretsPlay, public testing::WithParamInterface<bool> {};

TEST_P(FishingRace, AFishThatTheFirstTakerStruckAfterLosingTheRodIsCaughtOnlyWhenTheWinnerStrikes) {
    const bool winnerStrikes = GetParam();
    expectedRefusals.reset(); // of what the first taker sends after the other's takeover
    StartOnline({.seats = {{0}, {1}, {1}}, .map = "NorthPole"});
    constexpr int first = 1, other = 2; // the master only looks on
    SetWeather(0.6, 0);
    const auto takes = [this](int machine) {
        On(machine, [] { Human().As<Bixel>()->InteractSpecific(The<FishingRod>().ViewId()); });
    };
    const auto strikes = [this](int machine) {
        On(machine, [] {
            FishingRod& rod = The<FishingRod>();
            rod.f->onHook = true; // as it bites there
            rod.netView->Call("UseItem", To::All, Vec3());
        });
    };
    takes(first);
    RunFor(0.1f);
    takes(other);
    RunFor(0.05f);
    strikes(first);
    RunFor(3);
    const auto seen = [] { // caught, the key shown, the fish in the water
        const FishingRod& rod = The<FishingRod>();
        return std::pair(rod.skrtedOnEm, std::pair(rod.fishKey->object.IsActive(), rod.f->object.IsActive()));
    };
    EXPECT_EQ(On(other, seen), std::pair(false, std::pair(false, true)));
    ExpectSame(seen);
    if (!winnerStrikes) return;
    strikes(other);
    RunFor(3);
    EXPECT_EQ(On(other, seen), std::pair(true, std::pair(true, false)));
    ExpectSame(seen);
}

INSTANTIATE_TEST_SUITE_P(SecretsPlay, FishingRace, testing::Bool());

class FishingTest : public SecretsPlay {};

/// The end screen flies the angler's camera off as a root of its own, while the rod stays in hand. A crash takes
/// everything at once, and the angler, letting go of the rod as he goes, must still find his camera to put it back.
TEST_F(FishingTest, TheRodInHandAtTheEndIsLetGoOfAsTheAnglersMachineCrashes) {
    StartOnline({.seats = {{0}, {1}}, .map = "NorthPole"});
    constexpr int angler = 1;
    On(angler, [] { Human().As<Bixel>()->InteractSpecific(The<FishingRod>().ViewId()); });
    RunFor(1);
    Manager().netView->Call("GameOver", To::All, 0);
    RunFor(1);
    On(angler, [] {
        ASSERT_EQ(Human().As<Bixel>()->heldItem, &The<FishingRod>());
        ASSERT_FALSE(Human()->cam->object.Parent()) << "the camera flies to the winners";
    });
    CrashAndRestart(angler);
}

/// The fish is held still, and bites only when the test says so.
TEST_F(FishingTest, AStrikeAwayFromABiteReelsUpNothingAndNoStrikeCountsDuringAReelOrAfterTheCatch) {
    StartOnline({.seats = {{0}}, .map = "NorthPole"});
    FishingRod& rod = The<FishingRod>();
    Fish& fish = *rod.f;
    fish.SetEnabled(false);
    fish.onHook = false;
    Fetch(rod);
    const float rest = rod.hook->Position().y;
    const auto hookHeight = [&] { return rod.hook->Position().y - rest; };

    Press(MouseButton::Left);
    RunFor(0.5f);
    fish.onHook = true; // it bites while the empty hook is still going up
    Press(MouseButton::Left);
    float highest = 0;
    for (int frame = 0; frame < 160; ++frame) { // to the end of the first reel: a second up, two down
        RunFrames(1);
        highest = std::max(highest, hookHeight());
    }
    EXPECT_FALSE(rod.skrtedOnEm);
    EXPECT_NEAR(highest, 10, 0.01f);
    EXPECT_NEAR(hookHeight(), 0, 0.01f);

    Press(MouseButton::Left);
    RunFor(1.2f);
    EXPECT_TRUE(rod.skrtedOnEm);
    EXPECT_NEAR(hookHeight(), 20, 0.01f);
    EXPECT_TRUE(rod.fishKey->object.IsActive());
    EXPECT_FALSE(fish.object.IsActive());
    fish.onHook = false; // so that a strike now would go up empty
    Press(MouseButton::Left);
    RunFor(1.2f);
    EXPECT_NEAR(hookHeight(), 20, 0.01f) << "nothing more is reeled up";
}

/// A map's secret that wants several pieces, and how many.
struct PieceCount {
    const char* map;
    int needed;
};

void PrintTo(const PieceCount& secret, std::ostream* out) { *out << secret.map; }

class CollectionTest : public SecretsPlay, public testing::WithParamInterface<PieceCount> {};

TEST_P(CollectionTest, WakesItsCreaturesWithItsLastPieceAndNotBefore) {
    StartOnline({.mode = ModeId::FreeForAll, .seats = {{0}, {solver}}, .map = GetParam().map});
    const auto wokenForSolver = [] {
        return std::ranges::count_if(All<AIBot>(), [](const Ref<AIBot>& creature) {
            return creature->object.IsActive() && creature->team == solver && creature->IsTargetable();
        });
    };
    ASSERT_EQ(All<Collection>().Count(), 1);
    ASSERT_EQ(wokenForSolver(), 0);
    const int needed = GetParam().needed;
    On(solver, [needed] {
        for (int piece = 0; piece < needed - 1; ++piece) The<Collection>().Deliver(piece, solver);
    });
    RunFor(3);
    EXPECT_EQ(wokenForSolver(), 0) << "woken by " << needed - 1;
    On(solver, [needed] { The<Collection>().Deliver(needed - 1, solver); });
    Await([&] { return wokenForSolver() > 0; }, "the waking at the last piece", 10);
}

INSTANTIATE_TEST_SUITE_P(Maps, CollectionTest,
                         testing::Values(PieceCount{"ChristmasHome", 3}, PieceCount{"NorthPole", 2},
                                         PieceCount{"BixelCove", 3}),
                         testing::PrintToStringParamName());

/// Runs on every map of the catalogue, whether or not its secrets have solutions yet.
class SecretsOnEachMapTest : public SecretsPlay, public testing::WithParamInterface<std::string> {};

TEST_P(SecretsOnEachMapTest, EveryHidingPlaceIsClearAndWithinReach) {
    LaunchToTitle();
    Scenes::LoadNow(GetParam());
    RunFor(1);
    List<Vec3> places;
    for (const auto& dealer : World::FindAll<MoveFindables>())
        for (const auto& spot : dealer->possibleMoveSpots) places.Add(spot->Position());
    for (const auto& key : World::FindAll<KeyItem>())
        if (key->object.IsActive()) places.Add(key->object.Position());
    for (const auto& flier : World::FindAll<UnicornKeyVisual>())
        for (const auto& spot : flier->moveSpots) places.Add(spot->Position());

    const List<MapEntry>& maps = MapCatalogue();
    const Vec3 spawn = std::ranges::find(maps, GetParam(), &MapEntry::scene)->spawns.blueSpawns[0];
    for (const Vec3 at : places) {
        SCOPED_TRACE(testing::PrintToString(at));
        EXPECT_TRUE(Navigation::CanReach(spawn, at));
        EXPECT_TRUE(Physics::Raycast(at, Vec3::down, 3.5f, layers::ground, Triggers::Ignore));
        EXPECT_TRUE(Physics::OverlapSphere(at + Vec3::up * 1.5f, 1.2f, layers::scenery, Triggers::Ignore).empty());
    }
}

/// The maps of the catalogue that have secrets to solve, in its order.
List<const char*> MapsWithSecrets() {
    List<const char*> maps;
    for (const MapEntry& map : MapCatalogue())
        if (const auto solution = std::ranges::find(solutions, map.scene, &Solution::map);
            solution != std::end(solutions))
            maps.Add(solution->map);
    return maps;
}

List<std::string> EveryMap() {
    List<std::string> scenes;
    for (const MapEntry& map : MapCatalogue()) scenes.Add(map.scene);
    return scenes;
}

INSTANTIATE_TEST_SUITE_P(Maps, SecretsTest, testing::ValuesIn(MapsWithSecrets()),
                         [](const auto& info) { return std::string(info.param); });
INSTANTIATE_TEST_SUITE_P(Maps, SecretsOnEachMapTest, testing::ValuesIn(EveryMap()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace tolvenar
