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

struct Devices {
    std::deque<InputEvent> queue;
    Device lastActive = Device::None;

    Buttons<Key> keys;
    std::vector<Key> repeatedKeys;
    std::string text;

    Buttons<MouseButton> mouseButtons;
    Vec2 mousePosition, mouseDelta;
    float scroll = 0;

    std::vector<Touch> touches;
    bool touchSeen = false;

    int gamepads = 0;
    Buttons<GamepadButton> gamepadButtons;
    std::array<float, static_cast<std::size_t>(GamepadAxis::Count)> axes{};

    void BeginFrame() {
        keys.BeginFrame();
        mouseButtons.BeginFrame();
        gamepadButtons.BeginFrame();
        repeatedKeys.clear();
        text.clear();
        mouseDelta = {};
        scroll = 0;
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

    bool Apply(const KeyEvent& event) {
        if (!keys.Set(event.key, event.down)) return false;
        if (event.down) {
            repeatedKeys.push_back(event.key);
            lastActive = Device::Keyboard;
        }
        return true;
    }

    bool Apply(const TextEvent& event) {
        text += event.text;
        return true;
    }

    bool Apply(const MouseButtonEvent& event) {
        if (event.down) lastActive = Device::Mouse;
        return mouseButtons.Set(event.button, event.down);
    }

    bool Apply(const MouseMoveEvent& event) {
        mousePosition = event.position;
        mouseDelta += event.delta;
        if (event.delta.x != 0 || event.delta.y != 0) lastActive = Device::Mouse;
        return true;
    }

    bool Apply(const ScrollEvent& event) {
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
    while (!devices.queue.empty() && std::visit(apply, devices.queue.front())) devices.queue.pop_front();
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
bool Repeated(Key key) { return std::ranges::find(devices.repeatedKeys, key) != devices.repeatedKeys.end(); }
const std::string& TypedText() { return devices.text; }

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
    devices.repeatedKeys.clear();
    devices.text.clear();
    devices.scroll = 0;
}

} // namespace tolvenar::Input
