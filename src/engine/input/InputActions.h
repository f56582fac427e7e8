#pragma once

#include "engine/input/Binding.h"
#include "engine/input/ButtonState.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolvenar {

/// What the player can change about the mapping.
struct InputSettings {
    std::vector<Binding> bindings;
    float mouseSensitivity = 1; ///< scales the mouse's movement axes
    float touchSensitivity = 1; ///< scales the touch device's motions
};

/// A game's actions and how they are bound until the player says otherwise.
struct InputLayout {
    std::vector<std::string> buttons;
    std::vector<std::string> axes;
    InputSettings defaults;
};

/// The input-mapping layer: turns the devices into named actions. An unknown name reads as idle.
namespace InputActions {

/// Sets up the actions with their default bindings; `Load` then brings in the player's own.
void Define(InputLayout layout);

ButtonState Button(std::string_view action);
/// Unsmoothed, and from the device in use only (keyboard and mouse count as one), so an idle stick cannot drift in.
float Axis(std::string_view action);
bool IsAxis(std::string_view action);

/// The maps of all devices.
std::span<const Binding> Bindings();
/// The first binding of the device's map that belongs in that range of the action. A binding to a whole axis,
/// asked for one direction, comes back as that half.
std::optional<Binding> Find(Device device, std::string_view action, AxisRange range = AxisRange::Full);
/// Makes `binding` the one that `Find` returns for its range, and unbinds whatever else reacts to its input.
void Rebind(Binding binding);
void RestoreDefaultMap(Device device);

bool Inverted(Device device, std::string_view action);
void SetInverted(Device device, std::string_view action, bool inverted);

float MouseSensitivity();
void SetMouseSensitivity(float sensitivity);
float TouchSensitivity();
void SetTouchSensitivity(float sensitivity);

/// The layer's own store, beside the preferences. Changes stay in memory until `Save`.
void Load();
void Save();

/// Called by `Input`.
void BeginFrame();

} // namespace InputActions

} // namespace tolvenar
