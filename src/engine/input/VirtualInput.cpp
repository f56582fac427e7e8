/*
 * Feeds named controls through a one-frame buffer. The setters write only the pending part of an
 * entry, the readers see only what the last BeginFrame published, and BeginFrame moves one to the
 * other for all three tables. Reset forgets registrations too, so an axis must be registered again
 * before SetAxis reaches it.
 */
#include "engine/input/VirtualInput.h"

#include "engine/input/ButtonState.h"

#include <map>
#include <string>
#include <utility>

namespace tolvenar::VirtualInput {
namespace {

struct Button {
    ButtonState state;
    bool down = false;
    bool tapped = false; ///< went down since the last frame, even if it is up again
};

struct Value {
    float current = 0;
    float next = 0;
};

// The transparent comparison lets find take a string_view without building a string.
template <class T>
using ByName = std::map<std::string, T, std::less<>>;

ByName<Button> buttons;
ByName<Value> axes;
ByName<Value> motions;

template <class T>
T Read(const ByName<T>& table, std::string_view name) {
    const auto found = table.find(name);
    return found == table.end() ? T{} : found->second;
}

} // namespace

void SetButton(std::string_view name, bool down) {
    Button& button = buttons[std::string(name)];
    button.down = down;
    button.tapped = button.tapped || down;
}

bool Held(std::string_view name) { return Read(buttons, name).state.held; }
bool Pressed(std::string_view name) { return Read(buttons, name).state.pressed; }
bool Released(std::string_view name) { return Read(buttons, name).state.released; }

void RegisterAxis(std::string_view name) { axes[std::string(name)] = {}; }
void RemoveAxis(std::string_view name) { axes.erase(std::string(name)); }

void SetAxis(std::string_view name, float value) {
    if (const auto axis = axes.find(name); axis != axes.end()) axis->second.next = value;
}

float Axis(std::string_view name) { return Read(axes, name).current; }

void AddMotion(std::string_view name, float travel) { motions[std::string(name)].next += travel; }
float Motion(std::string_view name) { return Read(motions, name).current; }

void BeginFrame() {
    // The exchange stands first so that it runs even while the button is down; behind the || it
    // could be skipped, and the stale tap would hold the button a frame too long.
    for (auto& [name, button] : buttons) button.state.Advance(std::exchange(button.tapped, false) || button.down);
    for (auto& [name, axis] : axes) axis.current = axis.next;
    // Travel adds up and is then spent: 2 and 3 added in one frame read as 5 in the next, then as
    // 0.
    for (auto& [name, motion] : motions) motion.current = std::exchange(motion.next, 0.0f);
}

void Reset() {
    buttons.clear();
    axes.clear();
    motions.clear();
}

} // namespace tolvenar::VirtualInput
