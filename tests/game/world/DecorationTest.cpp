/*
 * Runs small scene components one at a time in a bare engine, without a match, by adding them to a
 * fresh object, letting time or frames pass and reading the result. The cases turn on timing:
 * which of two calls wins, when a component gives up or hides its object, and whether shared
 * materials and trail pieces are handled as intended.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/crowds/Faces.h"
#include "game/world/looks/MaterialEffects.h"
#include "game/world/looks/MeshTrail.h"
#include "game/world/motion/LookAt.h"
#include "game/world/motion/Spinners.h"
#include "game/world/setup/Switches.h"
#include "support/EngineTest.h"

namespace tolvenar {
namespace {

class DecorationTest : public EngineTest {
protected:
    SceneObject& object = SceneObject::Create("Decoration");
};

TEST_F(DecorationTest, ABarrelTakesTheLatestSpeedAndDriftsBackUnlessReloading) {
    auto& barrel = object.Add<RotateAround1>();
    RunFrames(1);
    barrel.reloading = true;
    barrel.ChangeSpeed(-1000, 0.25f);
    // The later call must win outright: after 2 seconds nothing of the -1000 is left, and
    // reloading holds the speed at 100 until it is switched off.
    barrel.ChangeSpeed(100, 4);
    RunFor(2);
    EXPECT_FLOAT_EQ(barrel.speed, 100);
    barrel.reloading = false;
    RunFor(10);
    EXPECT_LT(barrel.speed, 50);
    EXPECT_GT(barrel.speed, 5);
}

TEST_F(DecorationTest, AnEyeSettlesOnItsTargetTurnedByItsOpenLidsAngles) {
    auto& eye = object.Add<Eye>();
    eye.eyeTarget = SceneObject::Create("Target", {10, 0, 10});
    eye.upperOpenRot = {-20, 0, 0};
    RunFor(2);
    const Quat settled = Quat::LookRotation(Vec3{10, 0, 10}) * Quat::Euler(eye.upperOpenRot);
    EXPECT_TRUE(IsNear(object.Forward(), settled * Vec3::forward, 0.01f));
}

TEST_F(DecorationTest, LookAtCamWaitsForACameraButGivesUpAtTheThirdTry) {
    const Ref early = object.Add<LookAtCam>();
    RunFor(1.5f);
    SceneObject& late = SceneObject::Create("Late").Add<LookAtCam>().object;
    RunFor(0.7f);
    // The first component is now 2.2 seconds old and has removed itself. The second, added at 1.5,
    // is only 0.7 old and is still trying when the camera appears.
    EXPECT_FALSE(early);
    SceneObject::Create("Camera", {5, 0, 0}).Add<Camera>();
    RunFor(0.5f);
    EXPECT_TRUE(IsNear(late.Forward(), Vec3::right));
}

TEST_F(DecorationTest, AMeshTrailGrowsOnlyWhileMovingAndReusesItsPieces) {
    int made = 0;
    object.Add<MeshTrail>().trailMesh = {"Piece", [&](SceneObject&) { ++made; }};
    RunFor(1);
    EXPECT_EQ(made, 0);
    for (int frame = 0; frame < 20 * 60; ++frame) {
        object.Move(Vec3::forward);
        RunFrames(1);
    }
    // The 1200 frames of movement yield only some 160 new pieces, because the trail takes old ones
    // again.
    EXPECT_NEAR(made, 160, 30);
}

TEST_F(DecorationTest, BlinkingAndScrollingLeaveTheSharedMaterialAlone) {
    const SharedMaterial plain = Share({}), lit = Share({.color = Color::red});
    const auto& mesh = object.Add<MeshRenderer>(nullptr, plain);
    object.Add<MaterialToggle>().blinkMat = lit;
    RunFor(0.6f);
    EXPECT_EQ(mesh.GetMaterial(), lit);
    RunFor(0.5f);
    EXPECT_EQ(mesh.GetMaterial(), plain);

    auto& scroll = object.Add<TextureOffsetor>();
    scroll.speed = {1, 0};
    RunFor(0.2f);
    EXPECT_NEAR(mesh.GetMaterial()->textureOffset.x, 0.2, 0.02);
    // Scrolling must work on a copy, or each object with the shared material would scroll along.
    EXPECT_EQ(plain->textureOffset.x, 0);
    scroll.Clear();
    RunFrames(2);
    EXPECT_EQ(mesh.GetMaterial()->textureOffset.x, 0);
}

TEST_F(DecorationTest, ATimedObjectHidesItselfAFullLifeAfterItsTimerWasLastSwitchedOn) {
    // The timer runs on while only the component is switched off; switching it on again starts a new life.
    struct Case {
        const char* what;
        bool onAgain;
        float hiddenAfter;
    };
    // A life lasts 5 seconds. Switched on again at 3, the sign goes at 3 + 5 = 8, so it is checked
    // at about 7.8 and 8.1.
    for (const auto& [what, onAgain, hiddenAfter] :
         {Case{"switched off and on at 3 s", true, 8}, Case{"switched off for good at 3 s", false, 5}}) {
        SceneObject& sign = SceneObject::Create("Sign");
        auto& timer = sign.Add<DisableSelf>();
        RunFor(3);
        timer.SetEnabled(false);
        RunFrames(1);
        timer.SetEnabled(onAgain);
        RunFor(hiddenAfter - 3 - 0.2f);
        EXPECT_TRUE(sign.IsActive()) << what;
        RunFor(0.3f);
        EXPECT_FALSE(sign.IsActive()) << what;
    }
}

} // namespace
} // namespace tolvenar
