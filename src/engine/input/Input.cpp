#include "engine/input/Input.h"

#include "engine/input/InputActions.h"
#include "engine/input/InputMapper.h"
#include "engine/input/VirtualInput.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <deque>
#include <vector>

namespace tolvenar::Input {
namespace {

constexpr float deliberateTilt = 0.3f; // less than this may be a worn stick drifting

/// The buttons of one device.
template <class Button>
struct Buttons {
    std::bitset<static_cast<std::size_t>(Button::Count)> held, pressed, released;

    void BeginFrame() {
        pressed.reset();
        released.reset();
    }

    /// False when the button has already changed in this frame, so that the event must wait for the next.
    bool Set(Button button, bool down) {
        const auto index = static_cast<std::size_t>(button);
        if (index >= held.size() || held[index] == down) return true;
        if (pressed[index] || released[index]) return false;
        held[index] = down;
        (down ? pressed : released)[index] = true;
        return true;
    }
};

template <std::size_t Size, class Button>
bool Has(const std::bitset<Size>& buttons, Button button) {
    const auto index = static_cast<std::size_t>(button);
    return index < Size && buttons[index];
}

/// Which events must keep their order among themselves. Each key is a lane of its own, so that a burst of typing
/// never holds up the mouse, another key or the text.
constexpr int keyLanes = static_cast<int>(Key::Count);
int LaneOf(const InputEvent& event) {
    return std::visit(
        [](const auto& happened) {
            using Event = std::decay_t<decltype(happened)>;
            if constexpr (std::is_same_v<Event, KeyEvent>) return static_cast<int>(happened.key);
            if constexpr (std::is_same_v<Event, TextEvent>) return keyLanes;
            if constexpr (std::is_same_v<Event, MouseButtonEvent> || std::is_same_v<Event, MouseMoveEvent> ||
                          std::is_same_v<Event, ScrollEvent>)
                return keyLanes + 1;
            if constexpr (std::is_same_v<Event, TouchEvent>) return keyLanes + 2;
            return keyLanes + 3; // the gamepads
        },
        event);
}
constexpr int laneCount = keyLanes + 4;

/// The most events that one key carries into the next frames: a release and one more tap. Typing faster than that
/// is only text, and the taps beyond it are dropped, which keeps a long burst from pressing keys for seconds after.
constexpr std::size_t carriedPerKey = 3;

struct Devices {
    std::deque<InputEvent> queue;    // posted, not yet seen
    std::vector<InputEvent> waiting; // seen, but their lane had already changed in a frame
    Device lastActive = Device::None;

    Buttons<Key> keys;
    std::vector<Typed> typed;
    std::string text;

    Buttons<MouseButton> mouseButtons;
    Vec2 mousePosition, mouseDelta;
    float scroll = 0;
    /// A frame sees the pointer once, so what comes after a click waits for the next: the click then acts where it
    /// happened, and a slider does not follow the pointer after it was let go.
    bool mouseButtonChanged = false;

    std::vector<Touch> touches;
    bool touchSeen = false;

    int gamepads = 0;
    Buttons<GamepadButton> gamepadButtons;
    std::array<float, static_cast<std::size_t>(GamepadAxis::Count)> axes{};

    void BeginFrame() {
        keys.BeginFrame();
        mouseButtons.BeginFrame();
        gamepadButtons.BeginFrame();
        typed.clear();
        text.clear();
        mouseDelta = {};
        scroll = 0;
        mouseButtonChanged = false;
        std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Moved;
            touch.delta = {};
        }
        // A stick held still sends no events, but is in use all the same.
        if (std::ranges::any_of(axes, [](float tilt) { return std::abs(tilt) > deliberateTilt; }))
            lastActive = Device::Gamepad;
    }

    // Each returns false when its event has to wait for the next frame.

    /// What an editor sees, at once and in order, the first time that the event comes up.
    void Note(const InputEvent& event) {
        if (const auto* key = std::get_if<KeyEvent>(&event); key && key->down) typed.push_back({key->key, {}});
        if (const auto* typing = std::get_if<TextEvent>(&event)) {
            text += typing->text;
            if (!typed.empty() && typed.back().key == Key::Count)
                typed.back().text += typing->text;
            else
                typed.push_back({Key::Count, typing->text});
        }
    }

    bool Apply(const KeyEvent& event) {
        if (!keys.Set(event.key, event.down)) return false;
        if (event.down) lastActive = Device::Keyboard;
        return true;
    }

    static bool Apply(const TextEvent& /*event*/) { return true; }

    bool Apply(const MouseButtonEvent& event) {
        if (mouseButtonChanged) return false;
        if (event.down) lastActive = Device::Mouse;
        mouseButtonChanged = Has(mouseButtons.held, event.button) != event.down;
        return mouseButtons.Set(event.button, event.down);
    }

    bool Apply(const MouseMoveEvent& event) {
        if (mouseButtonChanged) return false;
        mousePosition = event.position;
        mouseDelta += event.delta;
        if (event.delta.x != 0 || event.delta.y != 0) lastActive = Device::Mouse;
        return true;
    }

    bool Apply(const ScrollEvent& event) {
        if (mouseButtonChanged) return false;
        scroll += event.notches;
        lastActive = Device::Mouse;
        return true;
    }

    bool Apply(const TouchEvent& event) {
        lastActive = Device::Touch;
        touchSeen = true;
        const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
        if (touch == touches.end()) {
            if (event.phase == TouchPhase::Began) touches.push_back({event.finger, event.phase, event.position, {}});
            return true;
        }
        if (touch->phase != TouchPhase::Moved) return false;
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        if (event.phase == TouchPhase::Ended) touch->phase = TouchPhase::Ended;
        return true;
    }

    bool Apply(const GamepadPlugEvent& event) {
        gamepads = std::max(0, gamepads + (event.connected ? 1 : -1));
        if (!event.connected) {
            gamepadButtons.released |= gamepadButtons.held;
            gamepadButtons.held.reset();
            axes = {};
        }
        return true;
    }

    bool Apply(const GamepadButtonEvent& event) {
        if (event.down) lastActive = Device::Gamepad;
        return gamepadButtons.Set(event.button, event.down);
    }

    bool Apply(const GamepadAxisEvent& event) {
        axes.at(static_cast<std::size_t>(event.axis)) = event.value;
        if (std::abs(event.value) > deliberateTilt) lastActive = Device::Gamepad;
        return true;
    }
};

Devices devices;

} // namespace

void Post(InputEvent event) { devices.queue.push_back(std::move(event)); }

void BeginFrame() {
    devices.BeginFrame();
    const auto apply = [](const auto& event) { return devices.Apply(event); };
    std::bitset<laneCount> blocked;
    std::array<std::size_t, laneCount> carried{};
    std::vector<InputEvent> waited = std::exchange(devices.waiting, {});
    const auto take = [&](InputEvent& event) {
        const int lane = LaneOf(event);
        if (!blocked[lane] && std::visit(apply, event)) return;
        blocked[lane] = true;
        const bool isKey = lane < keyLanes;
        if (isKey && ++carried[lane] > carriedPerKey) {
            // Drop the last tap before it, so that the key still ends up as the keyboard has it.
            std::vector<std::size_t> mine;
            for (std::size_t i = 0; i < devices.waiting.size(); ++i)
                if (LaneOf(devices.waiting[i]) == lane) mine.push_back(i);
            devices.waiting.erase(devices.waiting.begin() + static_cast<std::ptrdiff_t>(mine.back()));
            devices.waiting.erase(devices.waiting.begin() + static_cast<std::ptrdiff_t>(mine[mine.size() - 2]));
            carried[lane] -= 2;
        }
        devices.waiting.push_back(std::move(event));
    };
    for (InputEvent& event : waited) take(event);
    while (!devices.queue.empty()) {
        InputEvent event = std::move(devices.queue.front());
        devices.queue.pop_front();
        devices.Note(event);
        take(event);
    }
    VirtualInput::BeginFrame();
    InputMapper::UpdateAll();
    InputActions::BeginFrame();
}

void Reset() {
    devices = {};
    VirtualInput::Reset();
}

bool Held(Key key) { return Has(devices.keys.held, key); }
bool Pressed(Key key) { return Has(devices.keys.pressed, key); }
bool Released(Key key) { return Has(devices.keys.released, key); }
bool Repeated(Key key) { return std::ranges::find(devices.typed, key, &Typed::key) != devices.typed.end(); }
const std::string& TypedText() { return devices.text; }
std::span<const Typed> Typing() { return devices.typed; }

bool Held(MouseButton button) { return Has(devices.mouseButtons.held, button); }
bool Pressed(MouseButton button) { return Has(devices.mouseButtons.pressed, button); }
bool Released(MouseButton button) { return Has(devices.mouseButtons.released, button); }
Vec2 MousePosition() { return devices.mousePosition; }
Vec2 MouseDelta() { return devices.mouseDelta; }
float ScrollNotches() { return devices.scroll; }

std::span<const Touch> Touches() { return devices.touches; }
bool TouchSeen() { return devices.touchSeen; }

bool GamepadConnected() { return devices.gamepads > 0; }
bool Held(GamepadButton button) { return Has(devices.gamepadButtons.held, button); }
bool Pressed(GamepadButton button) { return Has(devices.gamepadButtons.pressed, button); }
bool Released(GamepadButton button) { return Has(devices.gamepadButtons.released, button); }
float Axis(GamepadAxis axis) { return devices.axes.at(static_cast<std::size_t>(axis)); }

Device LastActiveDevice() { return devices.lastActive; }

void SwallowButtons() {
    devices.keys = {};
    devices.mouseButtons = {};
    devices.gamepadButtons = {};
    devices.typed.clear();
    devices.text.clear();
    devices.scroll = 0;
}

} // namespace tolvenar::Input
