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
    Press(Key::O);
    Press(Key::P);
    ASSERT_EQ(Camera::Showing(), free);
    const Vec3 start = free->object.Position();
    Hold(Key::W);
    RunFrames(9);
    EXPECT_TRUE(IsNear(free->object.Position(), start + Vec3::forward * 10));
    Press(Key::P);
    EXPECT_NE(Camera::Showing(), free);
}

TEST_F(DeveloperSceneTest, ATimedObjectThatWasHiddenEarlyStillHidesItselfNextTime) {
    SceneObject& sign = SceneObject::Create("Sign");
    sign.Add<DisableSelf>();
    RunFor(1);
    sign.SetActive(false);
    sign.SetActive(true);
    RunFor(4.9f);
    EXPECT_TRUE(sign.IsActive());
    RunFor(0.2f);
    EXPECT_FALSE(sign.IsActive());
}

} // namespace
} // namespace tolvenar
