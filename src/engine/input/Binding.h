#pragma once

#include "engine/input/InputEvent.h"

#include <string>
#include <variant>

namespace tolvenar {

/// A whole axis, or one direction of it.
enum class AxisRange : std::uint8_t { Full, Positive, Negative };

enum class MouseAxis : std::uint8_t { X, Y, Wheel, Count };

/// A button, axis or motion of `VirtualInput`, as an element of the touch device.
struct TouchControl {
    enum class Kind : std::uint8_t { Button, Axis, Motion };
    Kind kind = Kind::Button;
    std::string name;

    bool operator==(const TouchControl&) const = default;
};

/// One key, button or axis of a device. The store relies on the order of the alternatives.
using InputElement = std::variant<Key, MouseButton, MouseAxis, GamepadButton, GamepadAxis, TouchControl>;

Device DeviceOf(const InputElement& element);

/// Ties one element to one action.
struct Binding {
    std::string action;
    InputElement element;
    AxisRange range = AxisRange::Positive;    ///< what it drives of the action; `Full` needs an axis
    AxisRange elementRange = AxisRange::Full; ///< what it uses of the element, when that is an axis
    bool inverted = false;
    bool isProtected = false; ///< no capture may take its element for another action

    /// Whether a settings row for that range of the action shows this binding.
    [[nodiscard]] bool BelongsIn(AxisRange row) const;
    /// Whether the two react to the same input.
    [[nodiscard]] bool ConflictsWith(const Binding& other) const;
    /// What the player calls the element: "Space", "Left Mouse Button", "Left Stick Up".
    [[nodiscard]] std::string ElementName() const;

    bool operator==(const Binding&) const = default;
};

} // namespace tolvenar
