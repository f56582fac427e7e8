/*
 * Answers what the settings and the input store ask about a binding: which device it belongs to,
 * which rows show it, whether it clashes with another, and what the player calls its element.
 * Names come from tables indexed by enum value, with the overload of `NameOf` chosen by the type
 * that the variant holds.
 */
#include "engine/input/Binding.h"

#include "engine/platform/Keyboard.h"

#include <array>

namespace tolvenar {
namespace {

/// In the order of `AxisRange`.
using AxisNames = std::array<const char*, 3>;

template <class Names, class Enum>
const auto& Pick(const Names& names, Enum value) {
    // The table must follow the order of the enum. A value beyond it, such as `MouseAxis::Count`,
    // throws `std::out_of_range`.
    return names.at(static_cast<std::size_t>(value));
}

std::string NameOf(Key key, AxisRange) { return Keyboard::KeyName(key); }

std::string NameOf(MouseButton button, AxisRange) {
    constexpr std::array names{"Left Mouse Button", "Middle Mouse Button", "Right Mouse Button", "Mouse Button 4",
                               "Mouse Button 5"};
    return Pick(names, button);
}

std::string NameOf(MouseAxis axis, AxisRange range) {
    // The outer index is the axis and the inner one the range, so `Wheel` with `Negative` gives
    // "Wheel Down".
    constexpr std::array names{AxisNames{"Mouse Horizontal", "Mouse Right", "Mouse Left"},
                               AxisNames{"Mouse Vertical", "Mouse Up", "Mouse Down"},
                               AxisNames{"Mouse Wheel", "Wheel Up", "Wheel Down"}};
    return Pick(Pick(names, axis), range);
}

std::string NameOf(GamepadButton button, AxisRange) {
    constexpr std::array names{"A",
                               "B",
                               "X",
                               "Y",
                               "Back",
                               "Guide",
                               "Start",
                               "Left Stick Press",
                               "Right Stick Press",
                               "Left Shoulder",
                               "Right Shoulder",
                               "D-Pad Up",
                               "D-Pad Down",
                               "D-Pad Left",
                               "D-Pad Right"};
    return Pick(names, button);
}

std::string NameOf(GamepadAxis axis, AxisRange range) {
    constexpr std::array names{AxisNames{"Left Stick X", "Left Stick Right", "Left Stick Left"},
                               AxisNames{"Left Stick Y", "Left Stick Up", "Left Stick Down"},
                               AxisNames{"Right Stick X", "Right Stick Right", "Right Stick Left"},
                               AxisNames{"Right Stick Y", "Right Stick Up", "Right Stick Down"},
                               AxisNames{"Left Trigger", "Left Trigger", "Left Trigger"},
                               AxisNames{"Right Trigger", "Right Trigger", "Right Trigger"}};
    return Pick(Pick(names, axis), range);
}

std::string NameOf(const TouchControl& control, AxisRange) { return control.name; }

} // namespace

Device DeviceOf(const InputElement& element) {
    // One device for each alternative of `InputElement`, in the same order; both mouse types share
    // one, as do both gamepad types. The assertion catches a changed count, but not a changed
    // order.
    constexpr std::array devices{Device::Keyboard, Device::Mouse,   Device::Mouse,
                                 Device::Gamepad,  Device::Gamepad, Device::Touch};
    static_assert(devices.size() == std::variant_size_v<InputElement>);
    return devices.at(element.index());
}

bool Binding::BelongsIn(AxisRange row) const {
    // A full row also shows positive bindings, so a plain button action, whose range is `Positive`
    // by default, appears there. Negative ones need a row of their own.
    if (row == AxisRange::Full) return range != AxisRange::Negative;
    return range == row || range == AxisRange::Full;
}

bool Binding::ConflictsWith(const Binding& other) const {
    // Opposite halves of one axis can coexist, such as "Left Stick Up" and "Left Stick Down", but
    // a whole axis clashes with either half. The actions are not compared, so two bindings of the
    // same action can conflict as well.
    return element == other.element && (elementRange == other.elementRange || elementRange == AxisRange::Full ||
                                        other.elementRange == AxisRange::Full);
}

std::string Binding::ElementName() const {
    // The name follows `elementRange`, not `range`: it tells which part of the element is used,
    // whatever part of the action that drives.
    return std::visit([this](const auto& which) { return NameOf(which, elementRange); }, element);
}

} // namespace tolvenar
