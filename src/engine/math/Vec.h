/*
 * Supplies the vectors, rays and axis-aligned boxes that the rest of the maths is built on.
 * Everything is a small value type: operators return new values, and the compound ones are written
 * in terms of them. Comparison is exact, component by component, so code that tests against zero
 * relies on values having been set to exactly zero. The box functions are built from Min and Max,
 * which is what makes empty boxes work without special cases.
 */
#pragma once

#include "engine/math/Scalar.h"

namespace tolvenar {

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    // Takes integers and doubles in any mix, and the casts spare callers the narrowing errors of
    // braces.
    constexpr Vec2(Number auto x, Number auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }

    float Length() const { return std::sqrt(x * x + y * y); }
    Vec2 Normalized() const {
        const float length = Length();
        // Too short a vector gives zero, since dividing by its length would blow up rounding noise
        // or yield NaN.
        return length > 1e-6f ? *this / length : Vec2{};
    }
};

/// Space is left-handed: +x right, +y up, +z forward.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    // Only declared here, since Vec3 is still incomplete at this point; the constexpr definitions
    // follow the struct.
    static const Vec3 zero, one, right, left, up, down, forward, back;

    constexpr Vec3() = default;
    constexpr Vec3(Number auto x, Number auto y, Number auto z)
        : x(static_cast<float>(x)), y(static_cast<float>(y)), z(static_cast<float>(z)) {}

    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    // Axis by axis, as scales are applied; Dot and Cross are the other products.
    constexpr Vec3 operator*(Vec3 v) const { return {x * v.x, y * v.y, z * v.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
    constexpr Vec3& operator-=(Vec3 v) { return *this = *this - v; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr Vec3& operator/=(float s) { return *this = *this / s; }

    constexpr Vec3 WithX(float value) const { return {value, y, z}; }
    constexpr Vec3 WithY(float value) const { return {x, value, z}; }
    constexpr Vec3 WithZ(float value) const { return {x, y, value}; }
    /// The horizontal part.
    constexpr Vec3 Flat() const { return WithY(0); }

    // Spares the square root where lengths are only compared.
    constexpr float LengthSquared() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(LengthSquared()); }
    /// Zero stays zero.
    Vec3 Normalized() const {
        const float length = Length();
        return length > 1e-6f ? *this / length : Vec3{};
    }
    /// Some unit vector at right angles to this one.
    Vec3 Perpendicular() const { return (std::abs(x) > std::abs(z) ? Vec3{-y, x, 0} : Vec3{0, -z, y}).Normalized(); }
    // A single NaN or infinity makes it false. NavAgent uses it to refuse a destination before
    // searching for it.
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
};

inline constexpr Vec3 Vec3::zero{0, 0, 0}, Vec3::one{1, 1, 1}, Vec3::right{1, 0, 0}, Vec3::left{-1, 0, 0},
    Vec3::up{0, 1, 0}, Vec3::down{0, -1, 0}, Vec3::forward{0, 0, 1}, Vec3::back{0, 0, -1};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// With these axes Cross(up, forward) is right; swapping the arguments gives left.
constexpr Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
constexpr Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }
constexpr Vec3 Min(Vec3 a, Vec3 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z}; }
constexpr Vec3 Max(Vec3 a, Vec3 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z}; }
// The larger of v and -v on each axis is its magnitude.
constexpr Vec3 Abs(Vec3 v) { return Max(v, -v); }
/// Divides axis by axis; an axis divided by zero gives zero.
constexpr Vec3 Unscale(Vec3 v, Vec3 scale) {
    // The test keeps an axis flattened by a zero scale from producing infinities or NaN.
    return {scale.x == 0 ? 0 : v.x / scale.x, scale.y == 0 ? 0 : v.y / scale.y, scale.z == 0 ? 0 : v.z / scale.z};
}
// The normal must have length 1: one of length 2 would take away four times the right amount.
constexpr Vec3 ProjectOnPlane(Vec3 v, Vec3 unitNormal) { return v - unitNormal * Dot(v, unitNormal); }
// Removes the part along the normal twice, so (1, -1, 0) reflected by up gives (1, 1, 0).
constexpr Vec3 Reflect(Vec3 v, Vec3 unitNormal) { return v - unitNormal * (2 * Dot(v, unitNormal)); }

inline float Distance(Vec3 a, Vec3 b) { return (b - a).Length(); }
/// The unit vector from one point to another.
inline Vec3 Direction(Vec3 from, Vec3 to) { return (to - from).Normalized(); }
// Only shortens; a vector within the limit comes back unchanged.
inline Vec3 ClampLength(Vec3 v, float limit) { return v.Length() > limit ? v.Normalized() * limit : v; }
inline Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    // Returning `to` itself makes arrival exact, so callers may compare with ==, and with a step
    // of zero or more it also covers two equal points.
    return Distance(from, to) <= maxStep ? to : from + Direction(from, to) * maxStep;
}
/// In degrees.
inline float Angle(Vec3 a, Vec3 b) { return Degrees(std::atan2(Cross(a, b).Length(), Dot(a, b))); }

// The direction is not normalised here, so At counts in multiples of its length.
struct Ray {
    Vec3 origin, direction;

    constexpr Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A box along the axes. It starts empty.
struct Bounds {
    // Inverted corners let the first Include set both: the smaller of 1e30 and the point is the
    // point.
    Vec3 min{1e30f, 1e30f, 1e30f}, max{-1e30f, -1e30f, -1e30f};

    // NOLINTNEXTLINE(clang-analyzer-core.UndefinedBinaryOperatorResult): both corners have initialisers
    constexpr bool IsEmpty() const { return min.x > max.x; }
    // The corners of an empty box cancel out, which gives zero.
    constexpr Vec3 Center() const { return (min + max) * 0.5f; }
    constexpr Vec3 Size() const { return IsEmpty() ? Vec3{} : max - min; }
    // A point is inside when folding it in would move neither corner. Points on the border count.
    constexpr bool Contains(Vec3 point) const { return Min(min, point) == min && Max(max, point) == max; }
    // Each corner must reach past the opposite corner of the other box on all three axes. Boxes
    // that merely touch overlap; an empty one overlaps nothing of ordinary size.
    constexpr bool Overlaps(const Bounds& other) const {
        return Min(min, other.max) == min && Max(max, other.min) == max;
    }
    // Clamps each axis, so a point inside comes back as it is. An empty box gives 1e30 on each
    // axis, so test IsEmpty first where that can happen.
    constexpr Vec3 Nearest(Vec3 point) const { return Max(min, Min(point, max)); }
    constexpr void Include(Vec3 point) { *this = {Min(min, point), Max(max, point)}; }
    // Including an empty box changes nothing, as its inverted corners lose each comparison.
    constexpr void Include(const Bounds& other) { *this = {Min(min, other.min), Max(max, other.max)}; }
};

} // namespace tolvenar
