#pragma once

#include "content/art/Palette.h"
#include "engine/ui/Text.h"

/// The one look of all menus: night-blue cards under snow, sweet-coloured buttons, and gold for where the player is.
namespace tolvenar::theme {

inline constexpr Color dark = Color::Hex(0x141a3c); // outlines and shadows
inline constexpr Color card = Color::Hex(0x263372);
inline constexpr Color rim = Color::Hex(0x6f8fdc);
inline constexpr Color well = dark.WithAlpha(0.6f); // sunk into a card, or laid over the game
inline constexpr Color text = palette::white, quiet = Color::Hex(0xb4c6f2), accent = palette::yellow;

// Buttons
inline constexpr Color go = palette::green, plain = palette::blue, stop = palette::red;

inline constexpr float rowHeight = 76; // of a control; still a fair target for a thumb in the smallest window
inline constexpr float gap = 14, padding = 28, corner = 22;

/// Outlined, so that it reads over anything.
constexpr TextStyle Heading(float size, Vec2 align = place::center) {
    return {.font = Font::Title,
            .fontSize = size,
            .align = align,
            .outline = size / 11,
            .outlineColor = dark,
            .shadow = size / 16};
}
/// A heading for numbers, in the font whose zero is plain.
constexpr TextStyle Figures(float size, Vec2 align = place::center) {
    TextStyle style = Heading(size, align);
    style.font = Font::Body;
    return style;
}
/// For use on a card.
constexpr TextStyle Body(float size = 32, Vec2 align = place::left) { return {.fontSize = size, .align = align}; }
constexpr TextStyle Paragraph(float size = 32, Vec2 align = place::center) {
    return {.fontSize = size, .align = align, .wrap = true};
}

} // namespace tolvenar::theme
