/*
 * Builds the whole default input layout as one value: first the names of the actions and axes,
 * then the bindings device by device, for keyboard, mouse, gamepad and touch. The rows refer to
 * actions by the same constants as the two name lists. The touch buttons have no rows of their
 * own, because a loop over the finished button list makes them at the end.
 */
#include "content/match/DefaultControls.h"

#include "game/match/input/ActionNames.h"

namespace tolvenar {

InputLayout DefaultControls() {
    using namespace actions;
    using enum AxisRange;
    using enum TouchControl::Kind;

    // A movement axis takes two keys but only one stick: W and S feed the positive and negative
    // half of moveVertical, while LeftY covers it with the full range.
    InputLayout layout{.buttons = {jump, leftClick, rightClick, shift, pickUp, ultimate, actions::pause, tab, chat},
                       .axes = {moveHorizontal, moveVertical, lookHorizontal, lookVertical},
                       .defaults = {.mouseSensitivity = 0.3f, .touchSensitivity = 1}};

    // Pause is protected, because the way to the settings leads through it; so are the sticks, which have no rows.
    layout.defaults.bindings = {
        {moveVertical, Key::W, Positive},
        {moveVertical, Key::S, Negative},
        {moveHorizontal, Key::D, Positive},
        {moveHorizontal, Key::A, Negative},
        {jump, Key::Space},
        {shift, Key::LeftShift},
        {pickUp, Key::E},
        {ultimate, Key::Q},
        {tab, Key::Tab},
        {chat, Key::Enter},
        {.action = actions::pause, .element = Key::Escape, .isProtected = true},

        {lookHorizontal, MouseAxis::X, Full},
        {lookVertical, MouseAxis::Y, Full},
        {leftClick, MouseButton::Left},
        {rightClick, MouseButton::Right},

        {.action = moveHorizontal, .element = GamepadAxis::LeftX, .range = Full, .isProtected = true},
        {.action = moveVertical, .element = GamepadAxis::LeftY, .range = Full, .isProtected = true},
        {.action = lookHorizontal, .element = GamepadAxis::RightX, .range = Full, .isProtected = true},
        {.action = lookVertical, .element = GamepadAxis::RightY, .range = Full, .isProtected = true},
        {leftClick, GamepadAxis::RightTrigger},
        {rightClick, GamepadAxis::LeftTrigger},
        {jump, GamepadButton::A},
        {shift, GamepadButton::B},
        {pickUp, GamepadButton::X},
        {ultimate, GamepadButton::Y},
        {tab, GamepadButton::Back},
        {.action = actions::pause, .element = GamepadButton::Start, .isProtected = true},

        {moveHorizontal, TouchControl{Axis, touch::stickHorizontal}, Full},
        {moveVertical, TouchControl{Axis, touch::stickVertical}, Full},
        {lookHorizontal, TouchControl{Motion, touch::lookHorizontal}, Full},
        {lookVertical, TouchControl{Motion, touch::lookVertical}, Full},
    };
    // This has to follow the assignment above, which replaces the whole list. The action's name
    // serves as the control's name too, so jump gets a touch button called by the value of jump,
    // and an action added to the buttons gets one without further work.
    for (const std::string& action : layout.buttons)
        layout.defaults.bindings.push_back({action, TouchControl{Button, action}});
    return layout;
}

} // namespace tolvenar
