/*
 * Turns the state of the devices into named action values, once per frame. `BeginFrame` zeroes
 * every action, adds up what each binding in `settings` contributes, and derives a button state
 * from each sum; the getters then only look up the result. `Define` replaces actions, defaults and
 * settings together, so `Load` has to come after it. Rebinding edits the list in `settings` alone,
 * and the order of that list matters because `Find` returns the first match.
 */
#include "engine/input/InputActions.h"

#include "engine/input/Input.h"
#include "engine/input/InputMapper.h"
#include "engine/input/InputStore.h"
#include "engine/input/VirtualInput.h"

#include <algorithm>
#include <map>

namespace tolvenar::InputActions {
namespace {

constexpr float mouseUnitsPerPixel = 0.5f;
constexpr float pressPoint = 0.35f; // how far a trigger or stick travels before it counts as a pressed button

struct Action {
    bool isAxis = false;
    float value = 0;
    ButtonState button;
};

// The transparent comparator lets `find` take a `string_view` without building a string.
std::map<std::string, Action, std::less<>> actions;
InputSettings defaults;
InputSettings settings;

// Returns a copy, and a default one for an unknown name, so that asking never adds an action.
Action Lookup(std::string_view name) {
    const auto found = actions.find(name);
    return found == actions.end() ? Action{} : found->second;
}

float Read(Key key) { return Input::Held(key) ? 1 : 0; }
float Read(MouseButton button) { return Input::Held(button) ? 1 : 0; }
float Read(GamepadButton button) { return Input::Held(button) ? 1 : 0; }
float Read(GamepadAxis axis) { return Input::Axis(axis); }

// Only movement is scaled: 10 pixels at sensitivity 2 give 10 * 0.5 * 2 = 10, while wheel notches
// pass unchanged.
float Read(MouseAxis axis) {
    if (axis == MouseAxis::Wheel) return Input::ScrollNotches();
    const Vec2 travel = Input::MouseDelta();
    return (axis == MouseAxis::X ? travel.x : travel.y) * mouseUnitsPerPixel * settings.mouseSensitivity;
}

float Read(const TouchControl& control) {
    if (control.kind == TouchControl::Kind::Button) return VirtualInput::Held(control.name) ? 1 : 0;
    if (control.kind == TouchControl::Kind::Axis) return VirtualInput::Axis(control.name);
    return VirtualInput::Motion(control.name) * settings.touchSensitivity;
}

/// What the binding adds to its action in this frame.
float Contribution(const Binding& binding) {
    // `elementRange` picks the half of the input that counts and makes it positive; `range` and
    // `inverted` then set the sign. A stick at -0.8 with both ranges `Negative` becomes 0.8, then
    // -0.8; inverted as well, it stays 0.8.
    float value = std::visit([](const auto& element) { return Read(element); }, binding.element);
    if (binding.elementRange == AxisRange::Positive) value = std::max(value, 0.0f);
    if (binding.elementRange == AxisRange::Negative) value = std::max(-value, 0.0f);
    return (binding.range == AxisRange::Negative) != binding.inverted ? -value : value;
}

bool InUse(Device device) {
    const auto onDesk = [](Device which) { return which == Device::Keyboard || which == Device::Mouse; };
    const Device active = Input::LastActiveDevice();
    return device == active || (onDesk(device) && onDesk(active));
}

bool Binds(const Binding& binding, Device device, std::string_view action) {
    return binding.action == action && DeviceOf(binding.element) == device;
}

AxisRange Opposite(AxisRange half) { return half == AxisRange::Positive ? AxisRange::Negative : AxisRange::Positive; }

/// The part of a binding to a whole axis that drives one direction of its action.
Binding Half(Binding whole, AxisRange direction) {
    whole.range = direction;
    // The inversion moves into the choice of input half, so the flag must be cleared or it would
    // apply twice. For an inverted stick at -0.8 the positive half reads 0.8 and the negative half
    // 0, which add up to what the whole binding gave.
    whole.elementRange = whole.inverted ? Opposite(direction) : direction;
    whole.inverted = false;
    return whole;
}

/// Splits the whole-axis bindings that `incoming` touches, so that rebinding one direction leaves the other alone.
void SplitAxesFor(const Binding& incoming) {
    // Both halves take the place of the whole, which keeps the order that `FindRow` depends on.
    std::vector<Binding> split;
    for (const Binding& binding : settings.bindings) {
        const bool touched =
            binding.ConflictsWith(incoming) || Binds(binding, DeviceOf(incoming.element), incoming.action);
        if (touched && binding.range == AxisRange::Full) {
            split.push_back(Half(binding, AxisRange::Positive));
            split.push_back(Half(binding, AxisRange::Negative));
        } else {
            split.push_back(binding);
        }
    }
    settings.bindings = std::move(split);
}

// Gives an iterator into `settings.bindings`, `end()` when there is none. It is invalid after the
// list changes.
auto FindRow(Device device, std::string_view action, AxisRange range) {
    return std::ranges::find_if(settings.bindings, [&](const Binding& binding) {
        return Binds(binding, device, action) && binding.BelongsIn(range);
    });
}

} // namespace

void Define(InputLayout layout) {
    actions.clear();
    for (const std::string& name : layout.buttons) actions[name].isAxis = false;
    // Axes come second, so a name in both lists ends up as an axis.
    for (const std::string& name : layout.axes) actions[name].isAxis = true;
    defaults = std::move(layout.defaults);
    settings = defaults;
}

ButtonState Button(std::string_view action) { return Lookup(action).button; }
float Axis(std::string_view action) { return Lookup(action).value; }
bool IsAxis(std::string_view action) { return Lookup(action).isAxis; }

std::span<const Binding> Bindings() { return settings.bindings; }

std::optional<Binding> Find(Device device, std::string_view action, AxisRange range) {
    const auto found = FindRow(device, action, range);
    if (found == settings.bindings.end()) return std::nullopt;
    // The half is a copy; the stored binding stays whole until `Rebind` splits it.
    return found->range == AxisRange::Full && range != AxisRange::Full ? Half(*found, range) : *found;
}

void Rebind(Binding binding) {
    const Device device = DeviceOf(binding.element);
    if (binding.range == AxisRange::Full) {
        // Must be read before the old bindings go, since `Inverted` looks at them.
        binding.inverted = Inverted(device, binding.action);
        std::erase_if(settings.bindings, [&](const Binding& old) { return Binds(old, device, binding.action); });
    } else {
        // Splitting comes first, so that the row erased below is one half and the opposite
        // direction survives.
        SplitAxesFor(binding);
        if (const auto old = FindRow(device, binding.action, binding.range); old != settings.bindings.end()) {
            binding.isProtected = old->isProtected;
            settings.bindings.erase(old);
        }
    }
    // The new binding is not in the list yet, so it cannot be erased by its own conflict check.
    std::erase_if(settings.bindings, [&](const Binding& other) { return other.ConflictsWith(binding); });
    // The front position makes it win over other bindings in the same range.
    settings.bindings.insert(settings.bindings.begin(), std::move(binding));
}

// Other devices and both sensitivities keep their values. Appending is enough, as lookups filter
// by device and only the order within one device counts.
void RestoreDefaultMap(Device device) {
    const auto onDevice = [device](const Binding& binding) { return DeviceOf(binding.element) == device; };
    std::erase_if(settings.bindings, onDevice);
    std::ranges::copy_if(defaults.bindings, std::back_inserter(settings.bindings), onDevice);
}

bool Inverted(Device device, std::string_view action) {
    return std::ranges::any_of(
        settings.bindings, [&](const Binding& binding) { return binding.inverted && Binds(binding, device, action); });
}

void SetInverted(Device device, std::string_view action, bool inverted) {
    for (Binding& binding : settings.bindings)
        if (Binds(binding, device, action)) binding.inverted = inverted;
}

float MouseSensitivity() { return settings.mouseSensitivity; }
void SetMouseSensitivity(float sensitivity) { settings.mouseSensitivity = sensitivity; }
float TouchSensitivity() { return settings.touchSensitivity; }
void SetTouchSensitivity(float sensitivity) { settings.touchSensitivity = sensitivity; }

void Load() {
    // With nothing stored, the current settings stay. `defaults` is untouched either way, so
    // `RestoreDefaultMap` still works after loading.
    if (auto stored = InputStore::Read()) settings = std::move(*stored);
}

void Save() { InputStore::Write(settings); }

void BeginFrame() {
    for (auto& [name, action] : actions) action.value = 0;
    // During a capture the values stay 0, but the button states below still advance, so a held
    // action is let go.
    if (!InputMapper::AnyListening()) {
        for (const Binding& binding : settings.bindings) {
            const float contribution = Contribution(binding);
            if (contribution == 0) continue;
            const auto found = actions.find(binding.action);
            // Bindings may name an action that the layout does not define; they are skipped.
            if (found == actions.end()) continue;
            Action& action = found->second;
            // Buttons accept every device, axes only the one in use. Contributions add up without
            // a limit: two opposite keys cancel to 0, two keys for the same direction give 2.
            if (!action.isAxis || InUse(DeviceOf(binding.element))) action.value += contribution;
        }
    }
    // Axis actions get a button state too. Only positive sums press: 0.4 does, 0.3 and -1 do not.
    for (auto& [name, action] : actions) action.button.Advance(action.value > pressPoint);
}

} // namespace tolvenar::InputActions
