/*
 * Captures the next input of a device and turns it into a binding. `Start` enters a mapper in the
 * shared `listening` list, and `UpdateAll` polls the listed mappers against the current frame's
 * input, so the frame's events must be applied before it runs. A capture ends in `Update`, either
 * by a timeout or by an input, which is checked for conflicts, handed to `InputActions::Rebind`
 * and reported through a callback.
 */
#include "engine/input/InputMapper.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"

#include <algorithm>
#include <cmath>

namespace tolvenar {
namespace {

constexpr float captureTilt = 0.6f;

// Not owned; the destructor takes a mapper out, or its pointer would dangle here.
std::vector<InputMapper*> listening;

// Expects codes that run from 0 up to `Count`, and returns matches in that order.
template <class Enum, class Test>
std::vector<Enum> AllWhere(Test test) {
    std::vector<Enum> found;
    for (int code = 0; code < static_cast<int>(Enum::Count); ++code)
        if (test(static_cast<Enum>(code))) found.push_back(static_cast<Enum>(code));
    return found;
}

template <class Button>
std::optional<Button> FirstPressed() {
    // Of several presses in one frame the lowest code wins, not the earliest: A (4) beats left
    // Shift (225).
    const auto pressed = AllWhere<Button>([](Button button) { return Input::Pressed(button); });
    return pressed.empty() ? std::nullopt : std::optional(pressed.front());
}

// Relies on the modifiers being the last keys in the enum.
bool IsModifier(Key key) { return key >= Key::LeftControl; }

bool IsModified(Key key) {
    return !IsModifier(key) &&
           !AllWhere<Key>([](Key other) { return IsModifier(other) && Input::Held(other); }).empty();
}

bool IsTilted(GamepadAxis axis) { return std::abs(Input::Axis(axis)) > captureTilt; }

} // namespace

InputMapper::~InputMapper() { Stop(); }

void InputMapper::Start(Device newDevice, std::string newAction, AxisRange newRange) {
    device = newDevice;
    action = std::move(newAction);
    // A button action has one direction only, whatever range was asked for.
    range = InputActions::IsAxis(action) ? newRange : AxisRange::Positive;
    waited = 0;
    // A stick already pushed over at the start must not be captured at once.
    tiltedAxes = AllWhere<GamepadAxis>(IsTilted);
    // Starting again while listening changes the target and restarts the clock without a second
    // entry.
    if (!Listening()) listening.push_back(this);
}

void InputMapper::Stop() { std::erase(listening, this); }

bool InputMapper::Listening() const { return std::ranges::find(listening, this) != listening.end(); }

bool InputMapper::AnyListening() { return !listening.empty(); }

void InputMapper::UpdateAll() {
    // A callback may stop or destroy any mapper.
    for (InputMapper* mapper : std::vector(listening))
        if (std::ranges::find(listening, mapper) != listening.end()) mapper->Update();
}

void InputMapper::Update() {
    waited += Time::UnscaledDelta();
    const std::optional<Binding> incoming = Poll();
    // An input in the very frame in which the time runs out still counts.
    if (!incoming && waited < timeout) return;

    // Comes before the callbacks, so that one of them can call `Start` again and stay listed.
    Stop();
    if (incoming) {
        // The other mappers end without any callback.
        listening.clear();
        Input::SwallowButtons();
    }
    if (incoming && MayBind(*incoming)) {
        InputActions::Rebind(*incoming);
        if (onInputMapped) onInputMapped(*incoming);
    } else if (onGaveUp) {
        onGaveUp();
    }
}

std::optional<Binding> InputMapper::Poll() {
    // A button has no two directions, so it cannot fill a full range.
    const bool buttonsFit = range != AxisRange::Full;
    if (device == Device::Keyboard) {
        const auto key = FirstPressed<Key>();
        if (key && buttonsFit && !(refuseModifiedKeys && IsModified(*key))) return BindingTo(*key);
    } else if (device == Device::Mouse) {
        if (const auto button = FirstPressed<MouseButton>(); button && buttonsFit) return BindingTo(*button);
        return PollAxis(MouseAxis::Wheel, Input::ScrollNotches());
    } else if (device == Device::Gamepad) {
        if (const auto button = FirstPressed<GamepadButton>(); button && buttonsFit) return BindingTo(*button);
        // An axis that is back at 0.6 or less leaves the list, and its next tilt counts.
        std::erase_if(tiltedAxes, std::not_fn(IsTilted));
        for (const GamepadAxis axis : AllWhere<GamepadAxis>(IsTilted))
            if (std::ranges::find(tiltedAxes, axis) == tiltedAxes.end()) return PollAxis(axis, Input::Axis(axis));
    }
    return std::nullopt;
}

std::optional<Binding> InputMapper::PollAxis(InputElement axis, float value) const {
    if (value == 0) return std::nullopt;
    Binding binding = BindingTo(std::move(axis));
    // The direction pushed becomes the one that drives the action: a stick at -0.8, captured for
    // `Positive`, gets the `Negative` input half and then contributes 0.8.
    if (range != AxisRange::Full) binding.elementRange = value > 0 ? AxisRange::Positive : AxisRange::Negative;
    return binding;
}

Binding InputMapper::BindingTo(InputElement element) const {
    return {.action = action, .element = std::move(element), .range = range};
}

bool InputMapper::MayBind(const Binding& incoming) const {
    std::optional<Conflict> conflict;
    for (const Binding& other : InputActions::Bindings()) {
        // The row about to be replaced is no conflict.
        const bool sameRow = other.action == action && other.BelongsIn(range);
        if (sameRow || !other.ConflictsWith(incoming)) continue;
        // One protected binding among several conflicts marks the whole conflict as protected.
        conflict = Conflict{incoming, other.isProtected || (conflict && conflict->isProtected)};
    }
    if (!conflict) return true;
    return onConflictFound ? onConflictFound(*conflict) == Answer::Replace : !conflict->isProtected;
}

} // namespace tolvenar
