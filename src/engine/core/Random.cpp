/*
 * Draws numbers and points from one 64-bit state that only `Next` advances, so the number and
 * order of draws decide all later results.
 */
#include "engine/core/Random.h"

namespace tolvenar {

std::uint64_t Rng::Next() { // SplitMix64
    std::uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

// The top 24 bits fit a float exactly; the largest gives 1 - 2^-24, so rounding never reaches 1.
float Rng::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

// An empty range returns 0 without advancing the stream.
int Rng::Below(int limit) { return limit > 0 ? static_cast<int>(Next() % static_cast<std::uint64_t>(limit)) : 0; }

Vec2 Rng::InsideUnitCircle() {
    const float angle = Range(0.f, 360.f);
    // The root spreads points evenly by area: a quarter of them fall within radius 0.5.
    return Vec2{CosDegrees(angle), SinDegrees(angle)} * std::sqrt(Value());
}

Vec3 Rng::OnUnitSphere() {
    const float y = Range(-1.f, 1.f), angle = Range(0.f, 360.f), radius = std::sqrt(1 - y * y);
    return {CosDegrees(angle) * radius, y, SinDegrees(angle) * radius};
}

Vec3 Rng::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

} // namespace tolvenar
