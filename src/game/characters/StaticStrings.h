#pragma once

/// The animator names and tags that characters, items and vehicles share. Their layers are in game/Layers.h.
namespace tolvenar::StaticStrings {

inline constexpr const char* WALKING = "Walking"; // 0 standing, 1 walking, 2 crawling
inline constexpr const char* SHOOTING = "Shooting";
inline constexpr const char* AttackRight = "AttackRight";
inline constexpr const char* AttackLeft = "AttackLeft";
inline constexpr const char* isGrounded = "isGrounded";
inline constexpr const char* jump = "Jump";
inline constexpr const char* Speed = "Speed";
inline constexpr const char* CanGrab = "CanGrab";

inline constexpr const char* slash = "/";

inline constexpr const char* Bixel = "Bixel";
inline constexpr const char* Santa = "Santa";
inline constexpr const char* SantaWeapon = "SantaWeapon";
inline constexpr const char* Interact = "Interact"; // an item's pick-up reach
inline constexpr const char* Climbable = "Climbable";
inline constexpr const char* Crawlable = "Crawlable";

} // namespace tolvenar::StaticStrings
