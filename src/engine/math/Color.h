/*
 * Holds a colour as four floats and converts it from packed hex and to bytes. Arithmetic does not
 * clamp, so channels may leave 0 to 1 until Bytes brings them back.
 */
#pragma once

#include "engine/math/Scalar.h"

#include <array>
#include <cstdint>

namespace tolvenar {

/// As the screen shows it (sRGB), each channel from 0 to 1, alpha not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static const Color white, black, clear, gray, red, green, blue, yellow;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Bits 16 to 23 are red, so 0xff8000 gives 1, about 0.502 and 0. Anything above bit 23 is
        // ignored.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    /// Brightens or darkens; alpha stays.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a}; }
    constexpr std::array<std::uint8_t, 4> Bytes() const {
        // The cast truncates, so adding 0.5 rounds to the nearest: 0.5 becomes 128. Clamping first
        // keeps the value within what a byte can hold.
        const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
        return {byte(r), byte(g), byte(b), byte(a)};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

inline constexpr Color Color::white{1, 1, 1}, Color::black{0, 0, 0}, Color::clear{0, 0, 0, 0},
    Color::gray{0.5f, 0.5f, 0.5f}, Color::red{1, 0, 0}, Color::green{0, 1, 0}, Color::blue{0, 0, 1},
    Color::yellow{1, 0.92f, 0};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

} // namespace tolvenar
