#pragma once

#include "engine/input/InputActions.h"

namespace tolvenar {

/// The virtual inputs that the on-screen stick and look area feed. On-screen buttons use their action's name.
namespace touch {

inline constexpr const char* stickHorizontal = "Horizontal";
inline constexpr const char* stickVertical = "Vertical";
/// Motions: a travel of 1 turns the view by 50 degrees at the default sensitivity.
inline constexpr const char* lookHorizontal = "Look Horizontal";
inline constexpr const char* lookVertical = "Look Vertical";

} // namespace touch

/// The game's actions with their default keys, buttons and sticks.
InputLayout DefaultControls();

} // namespace tolvenar
