/*
 * Plays the developer scene by simulated time and checks what its tools do to cameras, time,
 * animation and objects. Each test starts from a freshly launched game, and the two about the cut
 * scene and the sugar bomb only watch what the scene does by itself. The others drive it: by keys
 * and mouse for the free camera, or by adding an object of their own and letting time pass.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/characters/variants/SugarBomb.h"
#include "game/world/crowds/Crowds.h"
#include "game/world/setup/Switches.h"
#include "game/world/tools/DeveloperTools.h"
#include "support/GameTest.h"

namespace tolvenar {
namespace {

struct DeveloperSceneTest : GameTest {
    void SetUp() override {
        // Set before Launch(), so that the game already starts with it.
        options.developerScene = true;
        Launch();
    }
};

TEST_F(DeveloperSceneTest, TheCutSceneRunsThroughItsShotsAndGivesTimeBack) {
    const Ref<Camera> still = Camera::Showing();
    RunFor(1.9f);
    EXPECT_EQ(Camera::Showing(), still);
    RunFor(0.3f);
    EXPECT_NE(Camera::Showing(), still);

    ASSERT_TRUE(RunUntil([] { return Time::scale < 1; }));
    // The slow motion is due 10.2 seconds in. The first 2 of them are bracketed above: the camera
    // is unchanged at 1.9 seconds and another at 2.2.
    EXPECT_NEAR(Time::Now(), 2 + 4 + 3 + 1.2, 0.1);
    ASSERT_TRUE(RunUntil([&] { return Camera::Showing() == still; }));
    EXPECT_EQ(Time::scale, 1);
    for (const auto& dancer : World::FindAll<CrowdBixel>()) EXPECT_FALSE(dancer->alert->Get<Alert>()->IsEnabled());
}

TEST_F(DeveloperSceneTest, TheSugarBombDoublesAtTwoBouncesAndBurstsAtTheThird) {
    const auto bomb = World::Find<SugarBomb>(Search::All);
    float size = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Keeps the last scale seen while the bomb lives, since `bomb` turns empty once it
            // bursts. Two doublings make 4 out of 1; a third would have made 8.
            if (bomb) size = bomb->object.Scale().x;
            return !bomb;
        },
        12));
    EXPECT_FLOAT_EQ(size, 4);
}

TEST_F(DeveloperSceneTest, TheFreeCameraFliesWhileTimeStandsStill) {
    RunFrames(1);
    const Ref<Camera> free = ScreenshotHelper::instance->cam;
    free->object.Root().Get<ScreenshotTool>()->SetEnabled(false);
    const Ref<Camera> before = Camera::Showing();
    Press(Key::O);
    Press(Key::P);
    ASSERT_EQ(Camera::Showing(), free);
    EXPECT_FALSE(before->object.IsActive()) << "the other cameras are switched off";
    const float heading = free->object.Root().Euler().y;
    MoveMouseBy({100, 0});
    RunFrames(1);
    EXPECT_GT(DeltaAngle(heading, free->object.Root().Euler().y), 5) << "the mouse turns it";
    // Facing straight ahead again, so that W flies along the world's forward axis, as the expected
    // position assumes.
    free->object.Root().SetRotation({});
    const Vec3 start = free->object.Position();
    Hold(Key::W);
    RunFrames(9);
    EXPECT_TRUE(IsNear(free->object.Position(), start + Vec3::forward * 10));
    Press(Key::P);
    EXPECT_NE(Camera::Showing(), free);
    EXPECT_TRUE(before->object.IsActive());
}

TEST_F(DeveloperSceneTest, ABatchDeathFadesItsLayerInAtTwiceTheFrameTimeAndStopsShortOfTheFullWeight) {
    const Ref<Animator> dancer = World::FindAll<CrowdBixel>()[0]->anim;
    constexpr int deathLayer = 6;
    SceneObject& batch = SceneObject::Create("Deaths");
    // Inactive until its fields are set, so that it wakes with this one dancer in its list.
    batch.SetActive(false);
    auto& deaths = batch.Add<DeathAnimateMany>();
    deaths.useDeathTrigger = false;
    deaths.animators = {dancer};
    batch.SetActive(true);
    EXPECT_FLOAT_EQ(dancer->LayerWeight(deathLayer), 0);
    RunFor(0.25f);
    // Twice 0.25 seconds is 0.5; the tolerance is two frames' steps of 2 * frameLength each.
    EXPECT_NEAR(dancer->LayerWeight(deathLayer), 0.5f, 2 * 2 * frameLength);
    RunFor(1);
    EXPECT_LT(dancer->LayerWeight(deathLayer), 1);
    EXPECT_GE(dancer->LayerWeight(deathLayer), 1 - 2 * frameLength - 0.001f);
}

TEST_F(DeveloperSceneTest, ATimedObjectThatWasHiddenEarlyStillHidesItselfNextTime) {
    SceneObject& sign = SceneObject::Create("Sign");
    sign.Add<DisableSelf>();
    RunFor(1);
    sign.SetActive(false);
    sign.SetActive(true);
    // The five seconds count anew from the second showing. Had the first second counted too, the
    // sign would be gone after four.
    RunFor(4.9f);
    EXPECT_TRUE(sign.IsActive());
    RunFor(0.2f);
    EXPECT_FALSE(sign.IsActive());
}

} // namespace
} // namespace tolvenar
