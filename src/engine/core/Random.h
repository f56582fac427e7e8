#pragma once

#include "engine/math/Vec.h"

#include <concepts>
#include <cstdint>

namespace tolvenar {

/// A stream of random numbers that is the same for a seed on every machine.
/// Scenery and effects keep their own, so that they never disturb the game's.
class Rng {
public:
    explicit constexpr Rng(std::uint64_t seed = 1) : state(seed) {}

    std::uint64_t Next();
    /// In [0, 1).
    float Value();
    bool Chance(float probability) { return Value() < probability; }
    /// Two integers give an integer below `high` (`low` when the range is empty); anything else gives a float.
    template <Number A, Number B>
    auto Range(A low, B high) {
        if constexpr (std::integral<A> && std::integral<B>)
            return Below(static_cast<int>(high) - static_cast<int>(low)) + static_cast<int>(low);
        else
            return Lerp(static_cast<float>(low), static_cast<float>(high), Value());
    }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    /// Throws when the list is empty.
    auto Pick(const auto& list) { return list.at(Range(0, list.size())); }

private:
    int Below(int limit);

    std::uint64_t state;
};

/// The game's own stream, seeded by the engine.
namespace Random {

inline Rng stream;

inline float Value() { return stream.Value(); }
inline bool Chance(float probability) { return stream.Chance(probability); }
auto Range(Number auto low, Number auto high) { return stream.Range(low, high); }
inline Vec2 InsideUnitCircle() { return stream.InsideUnitCircle(); }
inline Vec3 InsideUnitSphere() { return stream.InsideUnitSphere(); }
inline Vec3 OnUnitSphere() { return stream.OnUnitSphere(); }
auto Pick(const auto& list) { return stream.Pick(list); }

} // namespace Random
} // namespace tolvenar
