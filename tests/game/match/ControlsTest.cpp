/*
 * Feeds simulated keys, mouse, gamepad and touch to the input state and checks the fields they
 * leave behind. The base fixture puts the menu controller, the input state and the input manager
 * on one object; the derived one adds a body with a pivot and a camera that the mouse turns. Tests
 * send a device event, let time run where an effect needs it, and read the result. Pausing shows
 * the pause panel and then freezes the input, and the freeze ends once that panel is gone.
 */
#include "content/match/DefaultControls.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Cursor.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "game/Layers.h"
#include "game/match/MenuManager.h"
#include "game/match/input/ActionNames.h"
#include "game/match/input/InputManager.h"
#include "game/match/input/MouseLook.h"
#include "game/match/input/TemporaryCameraNoise.h"
#include "net/client/Network.h"
#include "net/client/NetworkView.h"
#include "support/EngineTest.h"

namespace tolvenar {
namespace {

/// The input state with the default bindings, beside a menu controller that has only blank panels.
class ControlsTest : public EngineTest {
protected:
    ControlsTest() {
        InputActions::Define(DefaultControls());
        Template("Managers", [this](SceneObject& managers) {
            managers.Add<NetworkView>();
            menu = managers.Add<MenuManager>();
            menu->SetEnabled(false);
            // The bound is inclusive, so the list has an entry at index PAUSE for ShowMenu to
            // show.
            for (int id = 0; id <= MenuManager::PAUSE; ++id) {
                menu->menus.Add(managers.AddChild("Panel"));
                menu->menus.back()->SetActive(false);
            }
            input = managers.Add<Controls>();
            managers.Add<InputManager>().myInput = input;
        }).Create();
    }

    void Pause() {
        menu->paused = true;
        menu->ShowMenu(MenuManager::PAUSE);
        input->FreezeInput(true);
    }

    Ref<MenuManager> menu;
    Ref<Controls> input;
};

TEST_F(ControlsTest, FreezingLetsGoOfWhatIsHeldExactlyOnce) {
    Hold(MouseButton::Left);
    Hold(MouseButton::Right);
    Hold(Key::W);
    Hold(Key::LeftShift);
    Hold(Key::Space);
    ASSERT_TRUE(input->attackLeft && input->attackRight && input->jump);

    Pause();
    // No frame has run since the freeze, so Pause itself must have cleared the held state. The
    // release flags follow one frame later, and the real release must not raise them again.
    EXPECT_FALSE(input->attackLeft || input->attackRight || input->jump || input->jumpHeld);
    EXPECT_EQ(input->forward, 0);
    RunFrames(1);
    EXPECT_TRUE(input->attackLeftUP && input->shiftUP && input->jumpUP);
    EXPECT_FALSE(input->tabUp) << "it was not held";

    Release(MouseButton::Left);
    EXPECT_FALSE(input->attackLeftUP || input->shiftUP || input->jumpUP);
    Hold(Key::Enter);
    EXPECT_TRUE(input->chatButton);
    EXPECT_EQ(input->forward, 0);
}

TEST_F(ControlsTest, AFreezeEndsWithThePausePanelAndRestartsTimeOnlyOffline) {
    for (const bool offline : {false, true}) {
        Network::SetOffline(offline);
        // Set by hand to see what restarts time: closing the panel brings 0 back to 1 offline and
        // leaves it alone online.
        Time::scale = 0;
        Pause();
        RunFrames(3);
        EXPECT_TRUE(input->Froze());
        menu->DisableShownMenus();
        RunFrames(1);
        EXPECT_FALSE(input->Froze());
        EXPECT_EQ(Time::scale, offline ? 1 : 0);
    }
}

TEST_F(ControlsTest, TheGamepadHasADeadZoneAndStaysInUseUntilAKeyIsPressed) {
    Preferences::SetInt("ControllerInvert", 1);
    input->LoadSettings();
    // The stored value can go once LoadSettings has read it; the inversion stays in effect for
    // this test.
    Preferences::DeleteKey("ControllerInvert");
    Tilt(GamepadAxis::RightY, 1);
    EXPECT_EQ(input->xRot, -1.5f);
    // The edge of 0.25 still counts as rest, and 0.26 comes through as 0.26, so tilts beyond the
    // zone are not rescaled.
    for (const auto& [tilt, expected] : {std::pair{0.25f, 0.f}, {0.26f, 0.26f}, {-0.2f, 0.f}}) {
        Tilt(GamepadAxis::LeftX, tilt);
        EXPECT_EQ(input->right, expected);
    }
    Tilt(GamepadAxis::RightY, 0);

    MoveMouseBy({10, 10});
    EXPECT_GT(input->xRot, 0);
    EXPECT_TRUE(input->IsUsingController());
    Hold(Key::A);
    EXPECT_FALSE(input->IsUsingController());
    EXPECT_EQ(input->movementVector, Vec3::left);
}

TEST_F(ControlsTest, OnScreenControlsReachTheInputState) {
    VirtualInput::RegisterAxis(touch::stickVertical);
    VirtualInput::SetAxis(touch::stickVertical, 0.1f);
    VirtualInput::AddMotion(touch::lookHorizontal, 0.5f);
    VirtualInput::SetButton(actions::pause, true);
    TouchDown({100, 100});
    // The gamepad's dead zone would swallow 0.1, so this value shows that on-screen axes skip it.
    EXPECT_EQ(input->forward, 0.1f);
    EXPECT_EQ(input->yRot, 25);
    EXPECT_TRUE(input->pause && InputManager::instance->pause);
}

class MouseLookTest : public ControlsTest {
protected:
    MouseLookTest() {
        SceneObject& body = SceneObject::Create("Body");
        look = body.Add<MouseLook>();
        look->character = body;
        look->cameraPoint = body.AddChild("CameraPoint");
        look->cameraPoint->AddChild("Camera").Add<Camera>();
        look->isSanta = true; // so that it starts without a Bixel, with the camera's rest on the pivot
        RunFrames(1);
    }

    float PitchAfter(float mouseTravel) {
        MoveMouseBy({0, mouseTravel});
        RunFor(1);
        // The heights of Forward and Up give the sine and cosine of the pitch, so a view past the
        // vertical reads as more than 90 degrees instead of folding back. Looking up is negative.
        return -Degrees(std::atan2(look->cameraPoint->Forward().y, look->cameraPoint->Up().y));
    }

    Ref<MouseLook> look;
};

TEST_F(MouseLookTest, TurnsTheBodyAndNeverFlipsOver) {
    MoveMouseBy({600, 0});
    EXPECT_NEAR(PitchAfter(200), -30, 0.1);
    EXPECT_TRUE(IsNear(look->character->Forward(), Vec3::right));
    EXPECT_NEAR(PitchAfter(1500), -90, 0.1);
    EXPECT_NEAR(PitchAfter(800), -90, 0.1);
    // At 0.15 degrees per unit, as in 200 to -30, travel of 2500 up and 3000 down would end at 75
    // if the overshoot were stored. Reaching 90 shows that the excess is dropped.
    EXPECT_NEAR(PitchAfter(-3000), 90, 0.1);
}

TEST_F(MouseLookTest, CrawlingTwiceStillRestoresTheFullPitch) {
    for (int crawl = 0; crawl < 2; ++crawl) {
        look->Start(look->SetCrawling());
        // Unconfined, the first travel of -100 would end at 15, so -20 is the crawl's limit. The
        // second crawl starts with limits already narrowed; keeping those as the normal ones would
        // fail the final check.
        EXPECT_NEAR(PitchAfter(-100), -20, 0.1);
    }
    look->Start(look->StopCrawling());
    RunFor(0.5f);
    EXPECT_EQ(Vec2(look->MinimumX, look->MaximumX), Vec2(-90, 90));
}

TEST_F(MouseLookTest, TheEndOfACrawlThatNeverBeganLeavesTheViewFree) {
    look->Start(look->StopCrawling());
    RunFor(0.5f);
    EXPECT_NEAR(PitchAfter(-3000), 90, 0.1);
    EXPECT_NEAR(PitchAfter(3000), -90, 0.1);
}

TEST_F(MouseLookTest, OnlyABixelsCameraReactsToWalls) {
    SceneObject& wall = SceneObject::Create("Wall", {0, 0, -5.5});
    wall.SetLayer(layers::CamZoom);
    wall.Add<BoxCollider>(Vec3{20, 20, 1});
    RunFor(1);
    EXPECT_TRUE(IsNear(look->cam->object.Position(), {}));

    look->isSanta = false;
    RunFor(1);
    EXPECT_TRUE(IsNear(look->cam->object.Position(), {0, 0, -3.5}, 0.05f)) << "with room before the wall's face";
    wall.Destroy();
    RunFor(1);
    EXPECT_TRUE(IsNear(look->cam->object.Position(), {}));
}

TEST_F(MouseLookTest, EscapeFreesTheCursorUntilAClickOutsideThePause) {
    EXPECT_TRUE(Cursor::Locked());
    Press(Key::Escape);
    Pause();
    Press(MouseButton::Left);
    EXPECT_FALSE(Cursor::Locked());
    menu->DisableShownMenus();
    RunFrames(1);
    EXPECT_TRUE(Cursor::Locked());
}

TEST_F(ControlsTest, ATemporaryShakeSwellsInItsLastSecondThenEndsItsCamera) {
    SceneObject& rig = SceneObject::Create("Rig");
    CameraNoise& noise = rig.Add<CameraNoise>();
    TemporaryCameraNoise& shake = rig.Add<TemporaryCameraNoise>();
    shake.virtualCam = rig.Add<Camera>();
    // With 3 seconds set, the gain is still 0 at 1.9 s, about 0.5 at 2.5 s, halfway through the
    // last second, and the rig is off at 3.1 s.
    shake.noiseTime = 3;
    RunFor(1.9f);
    EXPECT_EQ(noise.amplitudeGain, 0);
    RunFor(0.6f);
    EXPECT_NEAR(noise.amplitudeGain, 0.5, 0.02);
    RunFor(0.6f);
    EXPECT_FALSE(rig.IsActive());
}

} // namespace
} // namespace tolvenar
