#pragma once

/// The game's actions in the input-mapping layer. The on-screen buttons are named after the action they press.
namespace tolvenar::actions {

inline constexpr const char* jump = "Jump";
inline constexpr const char* leftClick = "Left Click";
inline constexpr const char* rightClick = "Right Click";
inline constexpr const char* shift = "Shift";
inline constexpr const char* pickUp = "Pickup";
inline constexpr const char* ultimate = "Ultimate";
inline constexpr const char* pause = "Pause";
inline constexpr const char* tab = "Tab";
inline constexpr const char* chat = "Chat";

inline constexpr const char* moveHorizontal = "Move Horizontal";
inline constexpr const char* moveVertical = "Move Vertical";
inline constexpr const char* lookHorizontal = "Look Horizontal";
inline constexpr const char* lookVertical = "Look Vertical";

} // namespace tolvenar::actions
