#pragma once

#include "engine/render/Light.h"
#include "engine/render/scenery/Merging.h"

namespace tolvenar {

/// A grid over the scenery that tells everything in it, moving or not, how much lamplight arrives (red, green and blue,
/// halved) and how open to the sky the place is (alpha).
struct LightVolume {
    using Texel = std::array<std::uint8_t, 4>;

    Vec3 origin;
    float cellSize = 1;
    int width = 1, height = 1, depth = 1;
    std::vector<Texel> texels{Texel{0, 0, 0, 255}}; // x runs fastest, then y

    static LightVolume Bake(const Bounds& area, std::span<const MergedMesh> meshes,
                            std::span<const Light* const> lamps);

    Vec3 Size() const { return Vec3{width, height, depth} * cellSize; }
    std::size_t IndexOf(int x, int y, int z) const { return (static_cast<std::size_t>(z) * height + y) * width + x; }
};

} // namespace tolvenar
