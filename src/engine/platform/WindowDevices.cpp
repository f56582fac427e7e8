/*
 * Turns SDL's keyboard, mouse, touch and gamepad events into the engine's own and posts them to
 * `Input`. `TranslateDeviceEvent` picks a helper by the event's type, and the helper converts
 * codes, ranges and directions. SDL counts y downwards and the engine upwards, so places, mouse
 * movements and stick tilts are turned over on the way. Between events it remembers only which
 * gamepad is in use.
 */
#include "engine/input/Input.h"
#include "engine/platform/NativeWindow.h"
#include "engine/platform/Screen.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

namespace tolvenar::NativeWindow {
namespace {

// Our enumerations follow SDL's, so a cast translates.
static_assert(static_cast<int>(Key::Space) == SDL_SCANCODE_SPACE && static_cast<int>(Key::Up) == SDL_SCANCODE_UP);
static_assert(static_cast<int>(Key::RightSystem) == SDL_SCANCODE_RGUI);
static_assert(static_cast<int>(GamepadButton::Right) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(static_cast<int>(GamepadAxis::Count) == SDL_CONTROLLER_AXIS_MAX);
static_assert(static_cast<int>(MouseButton::Forward) == SDL_BUTTON_X2 - SDL_BUTTON_LEFT);

// The gamepad whose sticks are heard. SDL's instance ids start at 0, so -1 matches none until a
// button or a firm tilt claims the place.
SDL_JoystickID activeGamepad = -1;

/// From fractions of the window, measured from its top left corner.
Vec2 ToPixels(float x, float y) { return {x * Screen::Size().x, (1 - y) * Screen::Size().y}; }

// SDL gives window units, which differ from pixels on a dense display, so the place travels as a
// fraction of the window. The added half aims at the middle of a unit: in a window 800 wide, x = 0
// gives 0.5 / 800 and x = 799 gives 799.5 / 800.
void PostMouseMove(int x, int y, Vec2 delta) {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(Handle(), &width, &height);
    const auto fraction = [](int place, int size) {
        return (static_cast<float>(place) + 0.5f) / static_cast<float>(size);
    };
    Input::Post(MouseMoveEvent{ToPixels(fraction(x, width), fraction(y, height)), delta});
}

void PostMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button > SDL_BUTTON_X2) return;
    // The move goes first, so that the button event finds the pointer where the click happened.
    PostMouseMove(event.x, event.y, {});
    Input::Post(MouseButtonEvent{static_cast<MouseButton>(event.button - SDL_BUTTON_LEFT), event.state == SDL_PRESSED});
}

void PostKey(const SDL_KeyboardEvent& event) {
    const int code = event.keysym.scancode;
    // Codes without a `Key` must go before the cast; SDL's unknown key, 0, is among them.
    if (code < static_cast<int>(Key::A) || code >= static_cast<int>(Key::Count)) return;
    const auto key = static_cast<Key>(code);
    if (event.repeat != 0 && !Input::Held(key)) return; // swallowed by a capture: repeating must not press it anew
    Input::Post(KeyEvent{key, event.state == SDL_PRESSED});
}

void PostTouch(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return; // a laptop's touch pad
    // Fingers come as fractions already: y = 0.25 on a screen 720 high becomes 0.75 * 720 = 540.
    Input::Post(TouchEvent{static_cast<int>(event.fingerId), phase, ToPixels(event.x, event.y)});
}

void PostGamepadButton(const SDL_ControllerButtonEvent& event) {
    if (event.button >= static_cast<int>(GamepadButton::Count)) return;
    activeGamepad = event.which;
    Input::Post(GamepadButtonEvent{static_cast<GamepadButton>(event.button), event.state == SDL_PRESSED});
}

void PostGamepadAxis(const SDL_ControllerAxisEvent& event) {
    // The jitter of a second gamepad on the sofa must not overwrite the sticks of the one in hand.
    if (std::abs(event.value) > SDL_JOYSTICK_AXIS_MAX / 3) activeGamepad = event.which;
    if (event.which != activeGamepad || event.axis >= SDL_CONTROLLER_AXIS_MAX) return;
    const auto axis = static_cast<GamepadAxis>(event.axis);
    // The raw value reaches from -32768 to 32767, so a full tilt one way would come out just
    // beyond -1.
    const float tilt = std::max(static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX, -1.0f);
    const bool pointsDown = axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY;
    Input::Post(GamepadAxisEvent{axis, pointsDown ? -tilt : tilt});
}

void Unplug(SDL_JoystickID id) {
    SDL_GameController* gamepad = SDL_GameControllerFromInstanceID(id);
    if (gamepad == nullptr) return;
    SDL_GameControllerClose(gamepad);
    Input::Post(GamepadPlugEvent{false});
}

} // namespace

void TranslateDeviceEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return PostKey(event.key);
    case SDL_TEXTINPUT: return Input::Post(TextEvent{event.text.text});
    case SDL_MOUSEMOTION:
        return PostMouseMove(event.motion.x, event.motion.y,
                             {static_cast<float>(event.motion.xrel), static_cast<float>(-event.motion.yrel)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return PostMouseButton(event.button);
    case SDL_MOUSEWHEEL: return Input::Post(ScrollEvent{event.wheel.preciseY});
    case SDL_FINGERDOWN: return PostTouch(event.tfinger, TouchPhase::Began);
    case SDL_FINGERMOTION: return PostTouch(event.tfinger, TouchPhase::Moved);
    case SDL_FINGERUP: return PostTouch(event.tfinger, TouchPhase::Ended);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return PostGamepadButton(event.cbutton);
    case SDL_CONTROLLERAXISMOTION: return PostGamepadAxis(event.caxis);
    case SDL_CONTROLLERDEVICEREMOVED: return Unplug(event.cdevice.which);
    // Here `which` is a device index, but in the other gamepad events it is an instance id. SDL
    // sends buttons and axes only for a gamepad that has been opened.
    case SDL_CONTROLLERDEVICEADDED:
        if (SDL_GameControllerOpen(event.cdevice.which) != nullptr) Input::Post(GamepadPlugEvent{true});
        return;
    default: return;
    }
}

} // namespace tolvenar::NativeWindow
