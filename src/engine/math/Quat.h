#pragma once

#include "engine/math/Vec.h"

namespace tolvenar {

/// A rotation. Angles are degrees; `a * b` turns by b, then by a.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static const Quat identity;

    /// Applies z, then x, then y. Positive pitch (x) looks down, positive yaw (y) turns right.
    static Quat Euler(float x, float y, float z);
    static Quat Euler(Vec3 angles) { return Euler(angles.x, angles.y, angles.z); }
    static Quat Yaw(float degrees) { return AngleAxis(degrees, Vec3::up); }
    static Quat AngleAxis(float degrees, Vec3 axis);
    /// Points +z along `forward`; no rotation when that is zero.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::up);
    static Quat FromTo(Vec3 from, Vec3 to);

    constexpr bool operator==(const Quat&) const = default;
    constexpr Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Quat& operator*=(Quat q) { return *this = *this * q; }
    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 axis{x, y, z};
        const Vec3 twice = Cross(axis, v) * 2;
        return v + twice * w + Cross(axis, twice);
    }

    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    /// All zeroes give no rotation.
    Quat Normalized() const {
        const float length = std::sqrt(x * x + y * y + z * z + w * w);
        return length > 1e-6f ? Quat{x / length, y / length, z / length, w / length} : Quat{};
    }
    /// Each in [0, 360).
    Vec3 EulerAngles() const;
};

inline constexpr Quat Quat::identity{};

constexpr float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
/// Normalised linear interpolation, the short way round.
inline Quat Lerp(Quat from, Quat to, float t) {
    const float a = 1 - Clamp01(t), b = Clamp01(t) * Sign(Dot(from, to));
    return Quat{from.x * a + to.x * b, from.y * a + to.y * b, from.z * a + to.z * b, from.w * a + to.w * b}
        .Normalized();
}
Quat Slerp(Quat from, Quat to, float t);
float Angle(Quat a, Quat b);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Scale, then rotation, then position. Scales multiply axis by axis, so nothing ever shears.
struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::one;

    constexpr bool operator==(const Pose&) const = default;
    constexpr Vec3 ToWorld(Vec3 point) const { return position + rotation * (point * scale); }
    constexpr Vec3 ToLocal(Vec3 point) const { return Unscale(rotation.Inverse() * (point - position), scale); }
    constexpr Pose ToWorld(const Pose& local) const {
        return {ToWorld(local.position), rotation * local.rotation, scale * local.scale};
    }
    constexpr Pose ToLocal(const Pose& world) const {
        return {ToLocal(world.position), rotation.Inverse() * world.rotation, Unscale(world.scale, scale)};
    }
    constexpr bool Mirrors() const { return scale.x * scale.y * scale.z < 0; }
    float LargestScale() const { return std::fmax(std::abs(scale.x), std::fmax(std::abs(scale.y), std::abs(scale.z))); }
    /// The box along the world's axes round a local one.
    Bounds ToWorld(const Bounds& local) const;
};

} // namespace tolvenar
