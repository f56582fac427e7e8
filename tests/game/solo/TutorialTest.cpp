#include "game/match/solo/Tutorial.h"

#include "content/maps/tutorial/TutorialScene.h"
#include "engine/input/InputActions.h"
#include "engine/platform/Cursor.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/bots/playable/AIPlayableCharacter.h"
#include "game/characters/bixel/Bixel.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/items/Item.h"
#include "game/match/input/ActionNames.h"
#include "game/match/solo/Objectives.h"
#include "game/screens/statistics/StatsMenu.h"
#include "support/PlayTest.h"

namespace tolvenar {
namespace {

struct Triangle {
    Vec3 a, b, c;
};

/// What is drawn of the scenery built on the spot, in the world.
std::vector<Triangle> SceneryDrawnAt(Vec3 spot) {
    std::vector<Triangle> drawn;
    for (const auto& part : World::FindAll<MeshRenderer>()) {
        const Ref<SceneObject> site = part->object.Parent();
        if (!site || !part->mesh || site->name != "Site" || (site->Position() - spot).Flat().Length() > 0.01f) continue;
        const auto corner = [&](std::uint32_t index) {
            return part->object.ToWorld(part->mesh->vertices[index].position);
        };
        const auto& indices = part->mesh->indices;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            drawn.push_back({corner(indices[i]), corner(indices[i + 1]), corner(indices[i + 2])});
    }
    return drawn;
}

Vec3 NearestOn(const Triangle& triangle, Vec3 point) {
    const auto& [a, b, c] = triangle;
    const Vec3 ab = b - a, ac = c - a, ap = point - a, bp = point - b, cp = point - c;
    const float d1 = Dot(ab, ap), d2 = Dot(ac, ap), d3 = Dot(ab, bp), d4 = Dot(ac, bp), d5 = Dot(ab, cp),
                d6 = Dot(ac, cp);
    if (d1 <= 0 && d2 <= 0) return a;
    if (d3 >= 0 && d4 <= d3) return b;
    if (d6 >= 0 && d5 <= d6) return c;
    const float vc = d1 * d4 - d3 * d2, vb = d5 * d2 - d1 * d6, va = d3 * d6 - d5 * d4;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    if (va <= 0 && d4 >= d3 && d5 >= d6) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    return a + ab * (vb / (va + vb + vc)) + ac * (vc / (va + vb + vc));
}

float DistanceFrom(const std::vector<Triangle>& surface, Vec3 point) {
    float nearest = 1e30f;
    for (const Triangle& triangle : surface)
        if (Cross(triangle.b - triangle.a, triangle.c - triangle.a).Length() > 1e-6f)
            nearest = std::min(nearest, Distance(point, NearestOn(triangle, point)));
    return nearest;
}

/// How often the surface wraps round the point: about one inside a closed shape, and none outside.
float Winding(const std::vector<Triangle>& surface, Vec3 point) {
    double angle = 0; // the solid angle that the surface fills, seen from the point
    for (const Triangle& triangle : surface) {
        const Vec3 a = triangle.a - point, b = triangle.b - point, c = triangle.c - point;
        const float la = a.Length(), lb = b.Length(), lc = c.Length();
        angle += 2 * std::atan2(Dot(a, Cross(b, c)), la * lb * lc + Dot(a, b) * lc + Dot(b, c) * la + Dot(c, a) * lb);
    }
    return static_cast<float>(std::abs(angle) / (4 * std::numbers::pi));
}

class TutorialTest : public PlayTest {
protected:
    static SceneObject& StepObject() {
        const Tutorial& tutorial = *Tutorial::instance;
        const bool santa = Manager().tutorialType == "Santa";
        return *(santa ? tutorial.santaObjectives : tutorial.objectives)[tutorial.CurrentObjective()];
    }
    static Vec3 Place() { return StepObject().Position(); }
    /// Whether the card shows an arrow, or the marker, that tells the way to the step's goal.
    static bool ShowsTheWay() {
        const Tutorial& tutorial = *Tutorial::instance;
        const bool santa = Manager().tutorialType == "Santa";
        const SceneObject& card =
            *(santa ? tutorial.santaMobileHelpTexts : tutorial.mobileHelpTexts)[tutorial.CurrentObjective()];
        return std::ranges::any_of(
            card.Children(), [](const Ref<SceneObject>& part) { return part->name == "Arrow" && part->IsActive(); });
    }

    void AwaitFirstStep() {
        Await([] { return Shows("Welcome!") && Menu().IsShown(MenuManager::INGAME); }, "the welcome");
        Await([] { return StepObject().IsActive(); }, "the first step");
    }

    /// Repeats `attempt` until the step of that name, and only that one, is done.
    void Pass(const std::string& step, const std::function<void()>& attempt, int attempts = 1) {
        RunFor(0.3f);
        if (!Shows(step) || StepObject().name != step) throw std::runtime_error("this is not the step " + step);
        const int number = Tutorial::instance->CurrentObjective();
        const auto done = [number] { return Tutorial::instance->CurrentObjective() != number; };
        for (; attempts > 0 && !done(); --attempts) attempt();
        Await(done, step, 3);
        EXPECT_EQ(Tutorial::instance->CurrentObjective(), number + 1);
    }

    void HopTowards(Vec3 place) {
        AimAt(place.WithY(Human()->CameraPosition().y));
        Hold(Key::W);
        Press(Key::Space);
        (void)RunUntil([&] { return (Human()->object.Position() - place).Flat().Length() < 3; }, 0.7f);
        Release(Key::W);
    }

    void ShootAt(Vec3 point) {
        AimAt(point);
        Press(MouseButton::Left);
        RunFor(0.4f);
    }

    void PlayBixelStepsBeforeTheClimb() {
        AwaitFirstStep();
        Pass("First steps", [this] { WalkTo(Place()); });
        Pass("Jump", [this, top = tutorial::parcelTop] { WalkTo(top, 13), HopTowards(top); }, 3);
        WalkTo(tutorial::towerTop + Quat::Yaw(tutorial::towerYaw) * Vec3::forward * 16);
    }

    void PlayBixelStepsBeforeTheAttack() {
        PlayBixelStepsBeforeTheClimb();
        Pass("Climb", [this] { HopTowards(tutorial::towerTop); }, 6);
        Pass("Dash", [this] { Press(Key::LeftShift), WalkTo(tutorial::crossroads); }, 2);
        Pass("Hide", [this] { WalkTo(Place()); });
    }

    void PlayAsBixel() {
        PlayBixelStepsBeforeTheAttack();
        WalkTo({20, 0, 6});
        Pass("Attack", [this] { ShootAt(Place()); });

        RunFor(0.3f);
        ShootAt(Place() + Vec3::up * 2); // a chip is not the burst
        RunFor(1);
        Pass("Chip burst", [this] { WalkTo(Place(), 7), Press(MouseButton::Right); });
        Pass("Pick up", [this] { WalkTo(Place()), Press(Key::E); });
        RunFor(0.5f);
        const Ref<Santa> santa = StepObject().Get<SantaSpawnObjective>()->mySanta;
        EXPECT_EQ(santa->maxHealth, 25);
        Pass("Here comes Santa!", [&] { ShootAt(santa->object.Position()), Press(MouseButton::Right); }, 30);
        EXPECT_TRUE(Manager().inGameDebug->text.starts_with("You have ")) << "a Santa's fall is told here too";
        EXPECT_EQ(Network::LocalPlayer().GetInt(GameManager::KILLS, 0), 1);
    }

    void PlaySantaStepsBeforeTheHunt() {
        Pass("Big boots", [this] { WalkTo(Place()); });
        Pass("Candy gun", [this] { ShootAt(Place()); });
        Pass("Present bomb", [this] { AimAt(Place()), Hold(Key::LeftShift), RunFor(0.2f), Release(Key::LeftShift); });
        Pass("Snack time", [this] {
            AimAt(Place());
            RunFor(0.4f);
            Hold(MouseButton::Right);
            Await([] { return Human()->casting; }, "the grab");
            Release(MouseButton::Right);
            RunFor(0.55f);
            Press(MouseButton::Right);
        });
        RunFor(0.3f);
    }

    void PlayAsSanta() {
        AwaitFirstStep();
        PlaySantaStepsBeforeTheHunt();
        const Ref<Bixel> prey = StepObject().Get<BixelSpawnObjective>()->myBixel;
        HaltBots();
        Pass("The hunt", [&] { ShootAt(prey->object.Position()); }, 30);
        EXPECT_TRUE(Shows("You have ")) << "a beaten Bixel is told of in the feed";
        RunFor(7);
        EXPECT_EQ(Manager().LivingCharacters().Count(), 1) << "the beaten stay down";
        Pass("Back to work", [this] { WalkTo(Place(), 7), Press(MouseButton::Right); });
        Pass("Special delivery", [this] { WalkTo(Place()); });
    }
};

TEST_F(TutorialTest, ANewPlayerIsLedThroughBothTutorialsAndBackToTheTitle) {
    Preferences::SetString("TutorialPrompt", "");
    LaunchToTitle();
    Click("Play");
    Click("Bixel Tutorial");
    PlayAsBixel();
    EXPECT_TRUE(Shows("Well done!"));
    ASSERT_TRUE(RunUntil([] { return Shows("Now be Santa!"); }, 4));
    EXPECT_FALSE(Cursor::Locked());

    Click("Santa Tutorial");
    PlayAsSanta();
    ASSERT_TRUE(RunUntil([] { return Scenes::Current() == GameManager::MENU_SCENE && Shows("Single Player"); }));
    EXPECT_FALSE(Tutorial::instance);
    EXPECT_EQ(Preferences::GetString("TutorialPrompt"), "Complete");
}

// The walk through all the steps takes the flower at its middle; a player stops as soon as its ring is underfoot.
TEST_F(TutorialTest, EWhereverTheFlowersRingShowsTakesIt) {
    LaunchToTitle();
    Click("Tutorial");
    Click("Bixel Tutorial");
    PlayBixelStepsBeforeTheAttack();
    WalkTo({20, 0, 6});
    Pass("Attack", [this] { ShootAt(Place()); });
    RunFor(0.3f);
    Pass("Chip burst", [this] { WalkTo(Place(), 7), Press(MouseButton::Right); });
    const auto flower = [] { return StepObject().Get<PickUpObjective>()->toPick; };
    Await([&] { return static_cast<bool>(flower()); }, "the flower");
    SceneObject& halo = *flower()->object.Find("Halo");
    const float ring = VisibleBounds(halo).Size().x / 2;
    const Vec3 centre = halo.Position().WithY(0);
    const auto prompt = [] { return Human().As<Bixel>()->pickupUI->IsActive(); };
    for (const float yaw : {0.f, 120.f, 240.f}) {
        SCOPED_TRACE(fmt::format("from {} degrees", yaw));
        const Vec3 out = Quat::Yaw(yaw) * Vec3::forward * ring;
        Stand(*Human(), centre + out * 3);
        RunFor(0.2f);
        EXPECT_FALSE(prompt()) << "well off the ring";
        Stand(*Human(), centre + out * 0.95f);
        RunFor(0.2f);
        EXPECT_TRUE(prompt()) << "on its edge";
    }
    Pass("Pick up", [this] { Press(Key::E); });
}

/// Out from under the deck on any side, one chip thrown at the target under the crosshair is enough:
/// the deck and what stands on it, which the camera looks over, must not catch the chip on its way.
class TutorialTargetTest : public TutorialTest, public testing::WithParamInterface<Vec3> {};

TEST_P(TutorialTargetTest, OneChipFromBesideTheDeckHitsTheTarget) {
    LaunchToTitle();
    Click("Tutorial");
    Click("Bixel Tutorial");
    PlayBixelStepsBeforeTheAttack();
    ASSERT_TRUE(WalkTo(tutorial::crawlway + GetParam(), 1));
    RunFor(0.5f); // standing up again
    Pass("Attack", [this] { ShootAt(Place()); });
}

// A few steps out from the deck, on each side and by a corner.
INSTANTIATE_TEST_SUITE_P(Sides, TutorialTargetTest,
                         testing::Values(Vec3{0, 0, -14}, Vec3{0, 0, 13}, Vec3{-13, 0, 0}, Vec3{13, 0, 0},
                                         Vec3{8, 0, -14}));

/// Wherever on the target the crosshair lies, the face, its bow, the string or the balloon, the shot and the bomb hit
/// it: aimed between the face and the balloon, the bomb once landed some forty paces beyond.
class TutorialTargetPartTest : public TutorialTest, public testing::WithParamInterface<float> {};

TEST_P(TutorialTargetPartTest, TheSantasShotAndBombHitTheTargetWhereverHeAimsAtIt) {
    const Vec3 onTarget = Vec3::up * GetParam(); // above the middle of the face
    LaunchToTitle();
    Click("Tutorial");
    Click("Santa Tutorial");
    AwaitFirstStep();
    Pass("Big boots", [this] { WalkTo(Place()); });
    Pass("Candy gun", [&] { ShootAt(Place() + onTarget); });
    RunFor(0.3f);
    Pass("Present bomb",
         [&] { AimAt(Place() + onTarget), Hold(Key::LeftShift), RunFor(0.4f), Release(Key::LeftShift); });
}

INSTANTIATE_TEST_SUITE_P(Parts, TutorialTargetPartTest, testing::Values(0.f, 3.2f, 4.f, 4.6f, 6.4f));

TEST_F(TutorialTest, ASantaWhoWalksIntoAFirHasNoBranchOrBaubleBeforeHisEyes) {
    constexpr float clearance = 3; // nearer than this, a branch or a bauble fills the view
    LaunchToTitle();
    Click("Tutorial");
    Click("Santa Tutorial");
    AwaitFirstStep();
    // The Christmas tree from three sides, and every other fir from the south.
    List<std::pair<Vec3, Vec3>> walks; // to the trunk, from
    for (const Vec3 from : {Vec3{0, 0, -28}, {28, 0, 0}, {-20, 0, -20}})
        walks.Add({tutorial::tree, tutorial::tree + from});
    for (const Vec2 fir : tutorial::firs) walks.Add({{fir.x, 0, fir.y}, {fir.x, 0, fir.y - 28}});
    for (const auto& [trunk, from] : walks) {
        SCOPED_TRACE(testing::PrintToString(trunk));
        const std::vector<Triangle> tree = SceneryDrawnAt(trunk);
        ASSERT_FALSE(tree.empty());
        Stand(*Human(), from);
        RunFor(0.3f);
        AimAt(trunk.WithY(Human()->CameraPosition().y));
        Hold(Key::W);
        float nearest = 1e30f, deepest = 0, closest = 1e30f; // to the tree, how far in, to the trunk
        (void)RunUntil(
            [&] {
                const Vec3 eye = Human()->CameraPosition();
                nearest = std::min(nearest, DistanceFrom(tree, eye));
                deepest = std::max(deepest, Winding(tree, eye));
                closest = std::min(closest, (eye - trunk).Flat().Length());
                return false;
            },
            1.2f);
        Release(Key::W);
        EXPECT_LT(closest, (from - trunk).Flat().Length() - 5) << "he walked up to it";
        EXPECT_LT(deepest, 0.5f) << "his eyes went into it";
        EXPECT_GT(nearest, clearance);
    }
}

TEST_F(TutorialTest, ABixelsCameraStaysOutOfTheBranchesOverIt) {
    LaunchToTitle();
    Click("Tutorial");
    Click("Bixel Tutorial");
    AwaitFirstStep();
    // The Christmas tree and every fir in the glade: under the lowest, a Bixel's head is near the branches already.
    List<Vec3> trunks{tutorial::tree};
    for (const Vec2 fir : tutorial::firs) trunks.Add({fir.x, 0, fir.y});
    for (const Vec3 trunk : trunks)
        for (const float yaw : {0.f, 120.f, 240.f}) {
            SCOPED_TRACE(testing::PrintToString(trunk) + fmt::format(" at {} degrees", yaw));
            const std::vector<Triangle> tree = SceneryDrawnAt(trunk);
            const Vec3 under = trunk + Quat::Yaw(yaw) * Vec3::forward * 6;
            Stand(*Human(), under);
            AimAt(under + Quat::Yaw(yaw) * Vec3::forward * 3); // looking down, so the camera rises behind
            float nearest = 1e30f, deepest = 0;
            (void)RunUntil(
                [&] {
                    const Vec3 camera = Human()->cam->object.Position();
                    nearest = std::min(nearest, DistanceFrom(tree, camera));
                    deepest = std::max(deepest, Winding(tree, camera));
                    return false;
                },
                1);
            EXPECT_LT(deepest, 0.5f) << "the camera went into it";
            EXPECT_GT(nearest, 1);
        }
}

/// A first-timer who lets go of the lowest bar with Space alone drops back to the foot of the tower, and tries again:
/// once the Bixel has stood on the ground, the bar it let go of catches it as the first time did.
TEST_F(TutorialTest, TheBarThatWasLetGoOfCatchesTheNextLeapFromTheGround) {
    LaunchToTitle();
    Click("Tutorial");
    Click("Bixel Tutorial");
    PlayBixelStepsBeforeTheClimb();
    const Bixel& me = *Human().As<Bixel>();
    const auto catchTheBar = [&] {
        for (int leap = 0; leap < 6 && !me.climbing; ++leap) HopTowards(tutorial::towerTop);
        return me.climbing;
    };
    ASSERT_TRUE(catchTheBar());
    const float lowest = me.object.Position().y;
    RunFor(0.5f);
    Press(Key::Space); // no direction: no flip, no push
    ASSERT_TRUE(RunUntil([&] { return !me.climbing && me.rbMove->grounded; }, 3));
    RunFor(0.3f);
    ASSERT_TRUE(catchTheBar()) << "the bar let go of stays out of reach";
    EXPECT_NEAR(me.object.Position().y, lowest, 1) << "the same, lowest bar";
}

/// A first-timer holds forward at the foot of the bars and springs now and then, as the card says, on a machine that
/// draws 60 frames a second or only 12: the climb goes bar by bar to the top either way. In slow frames the Bixel once
/// stayed without a collider, as it sprang past a bar, until it had flown into the wall, and was thrown out of it on
/// the far side.
class TutorialClimbTest : public TutorialTest, public testing::WithParamInterface<std::tuple<float, float>> {};

TEST_P(TutorialClimbTest, HoldingForwardAndSpringingNowAndThenClimbsTheTower) {
    const auto [framesASecond, springEvery] = GetParam();
    frameLength = 1 / framesASecond;
    LaunchToTitle();
    Click("Tutorial");
    Click("Bixel Tutorial");
    PlayBixelStepsBeforeTheClimb();
    const Pose tower{tutorial::towerTop.Flat(), Quat::Yaw(tutorial::towerYaw)};
    Stand(*Human(), tower.ToWorld({0, 0, 20}));
    RunFor(0.3f);
    AimAt(tower.ToWorld(Vec3{}).WithY(Human()->CameraPosition().y));
    Hold(Key::W);
    Pass("Climb", [&] { Press(Key::Space), RunFor(springEvery); }, 12);
}

INSTANTIATE_TEST_SUITE_P(Rates, TutorialClimbTest,
                         testing::Combine(testing::Values(60.f, 12.f, 8.f), testing::Values(0.3f, 0.45f)));

/// A first-timer runs at the tower wherever the way left the Bixel, and slides along the wall as it leaps: wherever
/// along the face with the bars it stands, a leap at the face catches a bar, and the climb from there ends the step.
class TutorialBarsTest : public TutorialTest, public testing::WithParamInterface<float> {};

TEST_P(TutorialBarsTest, ALeapAtTheFaceCatchesABarWhereverAlongItTheBixelStands) {
    LaunchToTitle();
    Click("Tutorial");
    Click("Bixel Tutorial");
    PlayBixelStepsBeforeTheClimb();
    const Pose tower{tutorial::towerTop.Flat(), Quat::Yaw(tutorial::towerYaw)};
    Bixel& me = *Human().As<Bixel>();
    Stand(me, tower.ToWorld({GetParam(), 0, 14}));
    RunFor(0.3f);
    for (int leap = 0; leap < 3 && !me.climbing; ++leap) HopTowards(tower.ToWorld({GetParam(), 0, 0}));
    ASSERT_TRUE(me.climbing);
    Pass("Climb", [this] { Hold(Key::W), Press(Key::Space), RunFor(0.6f), Release(Key::W); }, 4);
}

// Across the face, which is 16 wide.
INSTANTIATE_TEST_SUITE_P(Along, TutorialBarsTest, testing::Values(-6.f, -3.f, 0.f, 3.f, 6.f));

/// A flip off a side column lands the climber near an edge of the top, or carries it over the top: anywhere up
/// there ends the step, not only the middle under the ring.
TEST_P(TutorialBarsTest, ReachingTheTopOverASideColumnEndsTheStep) {
    LaunchToTitle();
    Click("Tutorial");
    Click("Bixel Tutorial");
    PlayBixelStepsBeforeTheClimb();
    const Pose tower{tutorial::towerTop.Flat(), Quat::Yaw(tutorial::towerYaw)};
    const Vec3 spot = tower.ToWorld({GetParam(), tutorial::towerTop.y + 2, 6.5f});
    RunFor(0.3f);
    Pass("Climb", [&] { Stand(*Human(), spot); });
}

TEST_F(TutorialTest, LeavingWhileTheBixelIsHuntedEndsNothingByMistake) {
    LaunchToTitle();
    Click("Tutorial");
    Click("Santa Tutorial");
    AwaitFirstStep();
    PlaySantaStepsBeforeTheHunt();
    RunFor(1);
    Press(Key::Escape);
    Click("Leave Match");
    ASSERT_TRUE(RunUntil([] { return Scenes::Current() == GameManager::MENU_SCENE; }));
    RunFor(1); // the glade's steps play on while the menu loads, and must not trip over the gone Bixel
}

/// The hunted Bixel is a bot like any other, but it keeps to the green, and not off behind the houses or into the
/// woods; and when it closes in, it stops at the Santa's boots instead of shoving him across the glade.
TEST_F(TutorialTest, TheHuntedBixelKeepsToTheGreenAndLeavesTheSantaWhereHeStands) {
    LaunchToTitle();
    Click("Tutorial");
    Click("Santa Tutorial");
    AwaitFirstStep();
    PlaySantaStepsBeforeTheHunt();
    const Ref<Bixel> prey = StepObject().Get<BixelSpawnObjective>()->myBixel;
    const Vec3 green = Place(), stand = Human()->object.Position();
    float farthest = 0; // from both the green and the Santa, whom it may close in on
    for (int sample = 0; sample < 120 && prey; ++sample) {
        RunFor(0.25f);
        const Vec3 at = prey->object.Position().Flat();
        farthest = std::max(farthest, std::min(Distance(at, green.Flat()), Distance(at, stand.Flat())));
    }
    EXPECT_LT(farthest, 24);

    AIPlayableCharacter& driver = *prey->object.Get<AIPlayableCharacter>();
    driver.kiteChance = 0;
    driver.SetSpecificState(AIPlayableCharacter::FOLLOW);
    const Vec3 still = Human()->object.Position();
    RunFor(12);
    EXPECT_LT(Distance(Human()->object.Position().Flat(), still.Flat()), 1);
}

/// A goal that lies under the bottom of the view, as a Bixel at a Santa's feet does, is marked there.
TEST_F(TutorialTest, AGoalUnderTheViewIsMarked) {
    LaunchToTitle();
    Click("Tutorial");
    Click("Santa Tutorial");
    AwaitFirstStep();
    RunFor(0.3f);
    AimAt(Place());
    EXPECT_FALSE(ShowsTheWay()) << "the goal is in plain view";
    AimAt(Place() + Vec3::up * 60);
    RunFor(0.1f);
    EXPECT_TRUE(ShowsTheWay());
}

TEST_F(TutorialTest, TheHelpNamesTheBindingsOfTheDeviceInUse) {
    LaunchToTitle();
    InputActions::Rebind({actions::moveVertical, Key::I, AxisRange::Positive});
    Click("Tutorial");
    Click("Bixel Tutorial");
    AwaitFirstStep();
    RunFor(0.3f);
    EXPECT_TRUE(Shows("I A S D"));
    Press(GamepadButton::Y);
    EXPECT_TRUE(Shows("Left Stick"));
    TapAt({900, 400});
    EXPECT_TRUE(Shows("Drag"));
}

TEST_F(TutorialTest, ItWorksBetweenOrdinaryMatches) {
    StartMatch(ModeId::Classic, 2);
    Manager().QuitGame();
    Click("Tutorial");
    Click("Santa Tutorial");
    AwaitFirstStep();
    EXPECT_FALSE(Manager().GetCurrentMode() || Manager().curBots);
    Menu().DisplayInGameInfo();
    EXPECT_EQ(Menu().stats->title->text, "Tutorial") << "the glade names itself in place of the last match's map";
    Human()->SendHit(500, {}, {}, Health::environment);
    EXPECT_GT(Human()->health, 1'000'000);
    Pass("Big boots", [this] { WalkTo(Place()); });

    Press(Key::Escape);
    for (const char* label : {"Leave Match", "Single Player", "Bot Game", "Add Bot"}) Click(label);
    StartFromLobby();
    EXPECT_LT(Human()->health, 1000);
    EXPECT_TRUE(Menu().matchOnlyUi[0]->IsActiveInScene());
}

} // namespace
} // namespace tolvenar
