/*
 * Supplies the colour lists, gradients and size curves that effects are put together from, keyed
 * over a particle's life from 0 to 1. Each function returns a fresh value and keeps no state. The
 * gradients end at alpha 0, and two of the three size curves end at 0.
 */
#pragma once

#include "content/art/Effects.h"

/// The curves that effects are built from.
namespace tolvenar::effects {

using enum Emitter::Facing;

inline Color Pale(Color color) { return Lerp(color, Color::white, 0.65f); }
inline List<Color> Shades(Color color) { return {color, color * 0.85f, Lerp(color, Color::white, 0.3f)}; }
inline List<Color> PartyColors() {
    return {palette::rose, palette::gold, palette::green, palette::water, palette::purple, palette::orange};
}

inline Gradient FadingOut(Color color) { return {{0, color}, {0.5f, color}, {1, color.WithAlpha(0)}}; }
inline Gradient Passing(Color color) {
    return {{0, color.WithAlpha(0)}, {0.2f, color}, {0.6f, color}, {1, color.WithAlpha(0)}};
}
/// From white heat through `color` to embers.
inline Gradient Burning(Color color) {
    // Only r, g and b are carried over, so an alpha set on `color` reaches the middle key alone.
    const Color hot{color.r * 1.3f, color.g * 1.45f, color.b * 1.3f},
        cool{color.r * 0.9f, color.g * 0.5f, color.b * 0.9f};
    return {{0, Pale(hot)}, {0.2f, hot}, {0.5f, color}, {0.8f, cool}, {1, cool.WithAlpha(0)}};
}

inline Curve Shrinking() { return {{0, 1}, {0.6f, 0.9f}, {1, 0}}; }
inline Curve Popping() { return {{0, 0.3f}, {0.15f, 1}, {0.6f, 0.85f}, {1, 0}}; }
inline Curve Spreading() { return {{0, 0.15f}, {0.25f, 0.65f}, {0.55f, 0.9f}, {1, 1}}; }

} // namespace tolvenar::effects
