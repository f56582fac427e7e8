#pragma once

#include <cmath>
#include <numbers>
#include <type_traits>

namespace tolvenar {

template <class T>
concept Number = std::is_arithmetic_v<T>;

inline constexpr float pi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * (pi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / pi); }
inline float SinDegrees(float degrees) { return std::sin(Radians(degrees)); }
inline float CosDegrees(float degrees) { return std::cos(Radians(degrees)); }

constexpr float Clamp(float value, float low, float high) { return value < low ? low : value > high ? high : value; }
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
/// 1 or -1; zero counts as positive.
constexpr float Sign(float value) { return value < 0 ? -1.f : 1.f; }

/// Like every interpolation in the engine, clamps its factor.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// Eases a factor in and out.
constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}
constexpr float MoveTowards(float from, float to, float maxStep) { return from + Clamp(to - from, -maxStep, maxStep); }

/// Wraps into [0, length).
inline float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}
inline float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }
/// The shortest turn from one angle to another, in degrees.
inline float DeltaAngle(float from, float to) { return Repeat(to - from + 180, 360) - 180; }

} // namespace tolvenar
