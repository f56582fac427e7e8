#pragma once

#include "engine/math/Vec.h"

#include <cstdint>
#include <string>
#include <variant>

namespace tolvenar {

/// A key's place on the keyboard (its USB usage number), so that WASD stays put on every layout.
/// Keys without a name here still arrive and can be bound.
// clang-format off
enum class Key : std::uint16_t {
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Enter, Escape, Backspace, Tab, Space,
    F1 = 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Insert = 73, Home, PageUp, Delete, End, PageDown, Right, Left, Down, Up,
    KeypadEnter = 88,
    LeftControl = 224, LeftShift, LeftAlt, LeftSystem, RightControl, RightShift, RightAlt, RightSystem,
    Count
};

enum class GamepadButton : std::uint8_t {
    A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder, Up, Down, Left, Right, Count
};
// clang-format on

/// Sticks run from -1 to 1, positive right and up; triggers from 0 to 1.
enum class GamepadAxis : std::uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };
enum class MouseButton : std::uint8_t { Left, Middle, Right, Back, Forward, Count };
enum class Device : std::uint8_t { None, Keyboard, Mouse, Gamepad, Touch };
enum class TouchPhase : std::uint8_t { Began, Moved, Ended };

// Positions and distances are pixels from the bottom left corner of the screen, y up.

struct KeyEvent {
    Key key;
    bool down; ///< Down again while held is the keyboard's auto-repeat.
};
struct TextEvent {
    std::string text; ///< UTF-8
};
struct MouseButtonEvent {
    MouseButton button;
    bool down;
};
struct MouseMoveEvent {
    Vec2 position;
    Vec2 delta;
};
struct ScrollEvent {
    float notches; ///< positive away from the player
};
struct TouchEvent {
    int finger;
    TouchPhase phase;
    Vec2 position;
};
struct GamepadPlugEvent {
    bool connected;
};
struct GamepadButtonEvent {
    GamepadButton button;
    bool down;
};
struct GamepadAxisEvent {
    GamepadAxis axis;
    float value;
};

/// Everything a device can do. The window and the tests feed the game through this one type.
using InputEvent = std::variant<KeyEvent, TextEvent, MouseButtonEvent, MouseMoveEvent, ScrollEvent, TouchEvent,
                                GamepadPlugEvent, GamepadButtonEvent, GamepadAxisEvent>;

} // namespace tolvenar
