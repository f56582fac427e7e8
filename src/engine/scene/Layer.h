/*
 * Holds a set of layers as 32 bits, bit n for the layer of index n, so that sets combine and are
 * tested by single bit operations.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

namespace tolvenar {

/// One of the 32 groups by which contacts, rays and cameras filter objects. The game names them.
struct Layer {
    static constexpr int count = 32;
    int index = 0;

    constexpr bool operator==(const Layer&) const = default;
};

class LayerMask {
public:
    constexpr LayerMask() = default;
    // The index must lie from 0 to 31, as a shift beyond that is undefined; index 3 gives bits 8.
    constexpr LayerMask(Layer layer) : bits(1u << layer.index) {}
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) bits |= LayerMask(layer).bits;
    }
    static constexpr LayerMask All() { return ~LayerMask(); }

    // With bits 10 (layers 1 and 3), index 3 gives 10 >> 3 = 1, so true; index 2 gives 2, whose
    // low bit is 0.
    constexpr bool Has(Layer layer) const { return (bits >> layer.index & 1) != 0; }
    constexpr std::uint32_t Bits() const { return bits; }

    constexpr bool operator==(const LayerMask&) const = default;
    constexpr LayerMask operator~() const { return LayerMask(~bits); }
    constexpr LayerMask operator|(LayerMask other) const { return LayerMask(bits | other.bits); }
    constexpr LayerMask operator&(LayerMask other) const { return LayerMask(bits & other.bits); }

private:
    explicit constexpr LayerMask(std::uint32_t bits) : bits(bits) {}

    std::uint32_t bits = 0;
};

} // namespace tolvenar
