/*
 * Builds, blends and measures rotations, and fits boxes round posed ones. Most builders finish by
 * normalising, which keeps rounding from piling up and lets them work with unscaled quaternions.
 * LookRotation falls back on FromTo, and RotateTowards on Angle and Slerp.
 */
#include "engine/math/Quat.h"

namespace tolvenar {
namespace {

// Up serves until v comes within about 26 degrees of vertical, where the cross product would
// shrink towards zero.
Vec3 AnyPerpendicular(Vec3 v) { return Cross(std::abs(v.y) < 0.9f ? Vec3::up : Vec3::forward, v).Normalized(); }

// Takes the images of +x, +y and +z, which must be unit vectors at right angles to each other.
Quat FromAxes(Vec3 r, Vec3 u, Vec3 f) {
    // Each form is exact; taking the one with the largest leading term avoids cancellation.
    if (r.x + u.y + f.z > 0) return Quat{u.z - f.y, f.x - r.z, r.y - u.x, 1 + r.x + u.y + f.z}.Normalized();
    if (r.x > u.y && r.x > f.z) return Quat{1 + r.x - u.y - f.z, u.x + r.y, f.x + r.z, u.z - f.y}.Normalized();
    if (u.y > f.z) return Quat{u.x + r.y, 1 + u.y - r.x - f.z, f.y + u.z, f.x - r.z}.Normalized();
    return Quat{f.x + r.z, f.y + u.z, 1 + f.z - r.x - u.y, r.y - u.x}.Normalized();
}

} // namespace

Quat Quat::Euler(float x, float y, float z) {
    return Quat{0, SinDegrees(y / 2), 0, CosDegrees(y / 2)} * Quat{SinDegrees(x / 2), 0, 0, CosDegrees(x / 2)} *
           Quat{0, 0, SinDegrees(z / 2), CosDegrees(z / 2)};
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    const Vec3 v = axis.Normalized() * SinDegrees(degrees / 2);
    return Quat{v.x, v.y, v.z, CosDegrees(degrees / 2)}.Normalized();
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    forward = forward.Normalized();
    if (forward == Vec3::zero) return identity;
    const Vec3 right = Cross(up, forward).Normalized();
    // Looking straight along `up` leaves no right-hand side to build on.
    if (right == Vec3::zero) return FromTo(Vec3::forward, forward);
    return FromAxes(right, Cross(forward, right), forward);
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
    from = from.Normalized();
    to = to.Normalized();
    // For opposite vectors both the cross product and 1 + Dot vanish, so a half turn about some
    // perpendicular axis is chosen.
    if (Dot(from, to) < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
    const Vec3 axis = Cross(from, to);
    // Normalising halves the angle: at 90 degrees w is 1 / sqrt(2), the cosine of 45.
    return Quat{axis.x, axis.y, axis.z, 1 + Dot(from, to)}.Normalized();
}

Vec3 Quat::EulerAngles() const {
    const Vec3 right = *this * Vec3::right, up = *this * Vec3::up, forward = *this * Vec3::forward;
    const float level = forward.Flat().Length();
    const bool vertical = level < 1e-4f; // yaw and roll are then the same turn: call it all yaw
    // Without the cut-off, a tiny negative angle would wrap to nearly 360.
    const auto wrap = [](float radians) { return std::abs(radians) < 1e-6f ? 0 : Repeat(Degrees(radians), 360); };
    return {wrap(std::atan2(-forward.y, level)),
            wrap(vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z)),
            vertical ? 0 : wrap(std::atan2(right.y, up.y))};
}

Quat Slerp(Quat from, Quat to, float t) {
    const float cosine = std::abs(Dot(from, to));
    // Nearly equal rotations would make both sines below close to zero.
    if (cosine > 0.9995f) return Lerp(from, to, t);
    const float angle = std::acos(cosine);
    const float a = std::sin((1 - Clamp01(t)) * angle), b = std::sin(Clamp01(t) * angle);
    // Lerp normalises, so only the ratio of the weights matters; it also flips the sign for the
    // short way, which the absolute cosine above assumes.
    return Lerp(from, to, b / (a + b));
}

float Angle(Quat a, Quat b) {
    const Quat turn = a.Inverse() * b;
    return 2 * Degrees(std::atan2(Vec3{turn.x, turn.y, turn.z}.Length(), std::abs(turn.w)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Bounds Pose::ToWorld(const Bounds& local) const {
    // An empty box has size zero, and would otherwise turn into a point at the pose's position.
    if (local.IsEmpty()) return local;
    const Vec3 half = local.Size() * scale * 0.5f, center = ToWorld(local.Center());
    // Adding the absolute reach of each half edge covers every corner: a unit cube yawed by 45
    // degrees reaches about 0.707 along x.
    const Vec3 reach =
        Abs(rotation * Vec3{half.x, 0, 0}) + Abs(rotation * Vec3{0, half.y, 0}) + Abs(rotation * Vec3{0, 0, half.z});
    return {center - reach, center + reach};
}

} // namespace tolvenar
