#pragma once

#include "engine/math/Color.h"

/// The picture book's colours. Nothing in it is pure black or white. For a shade, multiply (`red * 0.8f`) or `Lerp`.
namespace tolvenar::palette {

// Lights and darks
inline constexpr Color white = Color::Hex(0xfffcf5), snow = Color::Hex(0xf0f6ff), cream = Color::Hex(0xffefcf),
                       ink = Color::Hex(0x2b1d2e), coal = Color::Hex(0x3b3545), night = Color::Hex(0x1f2a55);

// The paint box
inline constexpr Color red = Color::Hex(0xe23b3f), berry = Color::Hex(0xa82444), coral = Color::Hex(0xff7f66),
                       orange = Color::Hex(0xff9233), yellow = Color::Hex(0xffdc52), lime = Color::Hex(0xa5d94f),
                       green = Color::Hex(0x3fae5a), pine = Color::Hex(0x1f7352), mint = Color::Hex(0x93e6c0),
                       teal = Color::Hex(0x22a3a3), ice = Color::Hex(0xbfe8fa), sky = Color::Hex(0x6cc3f5),
                       blue = Color::Hex(0x3b7be0), navy = Color::Hex(0x2c428c), lilac = Color::Hex(0xc3a3f0),
                       purple = Color::Hex(0x8250c8), plum = Color::Hex(0x5c2c66), pink = Color::Hex(0xff9cc2),
                       rose = Color::Hex(0xf2608c);

// The bakery
inline constexpr Color dough = Color::Hex(0xf5cf8c), biscuit = Color::Hex(0xe6a95c), caramel = Color::Hex(0xcc8238),
                       ginger = Color::Hex(0xb5672f), cocoa = Color::Hex(0x7d4629), chocolate = Color::Hex(0x4d2a1f);

// Materials
inline constexpr Color gold = Color::Hex(0xf7bc3a), copper = Color::Hex(0xcf7546), silver = Color::Hex(0xcdd5e3),
                       steel = Color::Hex(0x7f8ca6), stone = Color::Hex(0xa39ba6), brick = Color::Hex(0xb8543f),
                       paleWood = Color::Hex(0xdcab72), wood = Color::Hex(0xab6f42), darkWood = Color::Hex(0x6b412e),
                       sand = Color::Hex(0xf2d9a0), grass = Color::Hex(0x7cc74f), water = Color::Hex(0x2fa8d6),
                       skin = Color::Hex(0xffc7a3), blush = Color::Hex(0xff8a80);

// For glowing things
inline constexpr Color candle = Color::Hex(0xffe29a), flame = Color::Hex(0xffa62e), ember = Color::Hex(0xff5a26);

} // namespace tolvenar::palette
