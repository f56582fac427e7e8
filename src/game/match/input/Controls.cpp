/*
 * Turns the mapped actions and axes into the fields that a match reads, once a frame. Presses and
 * holds are copied as they are, while ReportReleases works out a release from the holds remembered
 * from the frame before. FreezeInput clears the fields but not those holds, so the next OnFrame
 * reports them as released.
 */
#include "game/match/input/Controls.h"

#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/platform/Preferences.h"
#include "game/match/MenuManager.h"
#include "game/match/input/ActionNames.h"
#include "net/client/Network.h"

namespace tolvenar {
namespace {

float StoredSign(const char* invertKey) { return Preferences::GetInt(invertKey) != 0 ? -1 : 1; }

// Keys move at full speed or not at all: 0.3 becomes 1 and -0.3 becomes -1.
float AllOrNothing(float axis) { return axis == 0 ? 0 : Sign(axis); }

} // namespace

void Controls::LoadSettings() {
    controllerLookSensitivity = Preferences::GetFloat(controllerSensitivityKey, defaultControllerSensitivity);
    controllerInvert = StoredSign(controllerInvertKey);
    touchInvert = StoredSign(touchInvertKey);
}

void Controls::FreezeInput(bool state) {
    // Only a real thaw is marked, since OnFrame skips the rest of the input in that frame; a
    // repeated FreezeInput(false) must not cost another.
    if (freeze && !state) thawFrame = Time::Frame();
    freeze = state;
    if (freeze)
        ClearActions();
    else if (Network::IsOffline())
        Time::scale = 1;
}

void Controls::OnFrame() {
    // Read ahead of the freeze test, so that the chat key can still send while the chat holds the
    // freeze.
    chatButton = InputActions::Button(actions::chat).pressed;
    // The press that closes a menu is not also a jump.
    if (freeze || thawFrame == Time::Frame()) return ReportReleases({});
    ReadActions();
    ReadAxes();
    movementVector = {right, 0, forward};
}

void Controls::ReadActions() {
    const ButtonState jumping = InputActions::Button(actions::jump);
    const ButtonState leftClick = InputActions::Button(actions::leftClick);
    const ButtonState rightClick = InputActions::Button(actions::rightClick);
    const ButtonState shifting = InputActions::Button(actions::shift);
    const ButtonState tab = InputActions::Button(actions::tab);

    jump = jumping.pressed;
    jumpHeld = jumping.held;
    attackLeftDown = leftClick.pressed;
    attackLeft = leftClick.held;
    attackRightDown = rightClick.pressed;
    attackRight = rightClick.held;
    shift = shifting.pressed;
    pickUp = InputActions::Button(actions::pickUp).pressed;
    ultimate = InputActions::Button(actions::ultimate).pressed;
    pause = InputActions::Button(actions::pause).pressed;
    tabDown = tab.pressed;
    ReportReleases({.attackLeft = leftClick.held, .shift = shifting.held, .jump = jumping.held, .tab = tab.held});
}

// A release of this very frame stays, since not everybody may have seen it yet.
void Controls::ClearActions() {
    forward = right = xRot = yRot = 0;
    attackLeftDown = attackLeft = attackRightDown = attackRight = false;
    shift = jump = jumpHeld = pickUp = ultimate = pause = tabDown = false;
}

// A jump held last frame but absent from stillHeld sets jumpUP. As held is then replaced, the next
// call drops the flag again.
void Controls::ReportReleases(Holds stillHeld) {
    attackLeftUP = held.attackLeft && !stillHeld.attackLeft;
    shiftUP = held.shift && !stillHeld.shift;
    jumpUP = held.jump && !stillHeld.jump;
    tabUp = held.tab && !stillHeld.tab;
    held = stillHeld;
}

void Controls::ReadAxes() {
    const Device device = Input::LastActiveDevice();
    // Without a device the axes and look deltas keep their last values.
    if (device == Device::None) return;

    const auto read = [&](const char* action) {
        const float value = InputActions::Axis(action);
        // At the default dead zone a gamepad axis of 0.25 reads 0, while 0.26 passes unscaled.
        return device == Device::Gamepad && std::abs(value) <= controllerDeadZone ? 0 : value;
    };
    right = read(actions::moveHorizontal);
    forward = read(actions::moveVertical);

    Vec2 lookScale;
    if (device == Device::Gamepad) {
        // Inversion touches the pitch alone: a sensitivity of 1.5 with an inversion of -1 gives
        // {1.5, -1.5}.
        lookScale = Vec2{1, controllerInvert} * controllerLookSensitivity;
    } else if (device == Device::Touch) {
        lookScale = Vec2{1, touchInvert} * touchSensitivity;
    } else {
        lookScale = {mouseLookSensitivity, mouseLookSensitivity};
        right = AllOrNothing(right);
        forward = AllOrNothing(forward);
    }
    yRot = read(actions::lookHorizontal) * lookScale.x;
    xRot = read(actions::lookVertical) * lookScale.y;

    // Looks only for the device that would change the state, so touch leaves it as it is.
    if (device == (usingController ? Device::Keyboard : Device::Gamepad)) SetController(!usingController);
}

void Controls::SetController(bool state) {
    usingController = state;
    if (state)
        MenuManager::instance->ControlEnable();
    else
        MenuManager::instance->ControlDisable();
}

} // namespace tolvenar
