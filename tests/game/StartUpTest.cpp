/*
 * Launches the game as far as its title and checks that stored controls are read back and that the
 * Play button answers both mouse and touch.
 */
#include "engine/input/InputActions.h"
#include "engine/platform/Preferences.h"
#include "game/match/MenuManager.h"
#include "game/match/input/InputManager.h"
#include "support/GameTest.h"

namespace tolvenar {
namespace {

using StartUpTest = GameTest;

TEST_F(StartUpTest, ControlSettingsSurviveARestart) {
    LaunchToTitle();
    Preferences::SetFloat(Controls::controllerSensitivityKey, 4);
    InputActions::Rebind({"Jump", Key::J});
    InputActions::Save();

    // This second launch is the restart. Sensitivity and key binding are looked up through the
    // InputManager that it leaves in place.
    LaunchToTitle();
    const Controls& input = *InputManager::instance->myInput;
    EXPECT_EQ(input.controllerLookSensitivity, 4);
    Hold(Key::J);
    EXPECT_TRUE(input.jump);
}

TEST_F(StartUpTest, TheTitleAnswersAClickAndATap) {
    for (const bool byTouch : {false, true}) {
        LaunchToTitle();
        byTouch ? Tap("Play") : Click("Play");
        EXPECT_TRUE(RunUntil([] { return !MenuManager::instance->IsShown(MenuManager::TITLE); })) << byTouch;
    }
}

} // namespace
} // namespace tolvenar
