#pragma once

#include "engine/render/Light.h"
#include "engine/render/scenery/Merging.h"

namespace tolvenar {

/// A grid over the scenery that tells everything in it, moving or not, how much lamplight arrives (red, green and blue,
/// halved) and how open to the sky the place is (alpha). It keeps only the openness and its lamps, and makes the texels
/// a few layers at a time, as the whole grid would be megabytes beside its texture.
struct LightVolume {
    using Texel = std::array<std::uint8_t, 4>;

    Vec3 origin;
    float cellSize = 1;
    int width = 1, height = 1, depth = 1;

    static LightVolume Bake(const Bounds& area, std::span<const MergedMesh> meshes,
                            std::span<const Light* const> lamps);

    /// The texels of `count` layers from layer `z` on; x runs fastest, then y, then z.
    std::vector<Texel> Layers(int z, int count) const;
    /// Keeps only the size and place.
    void LetTexelsGo();

    Vec3 Size() const { return Vec3{width, height, depth} * cellSize; }
    std::size_t IndexOf(int x, int y, int z) const { return (static_cast<std::size_t>(z) * height + y) * width + x; }

private:
    struct Lamp {
        Vec3 center; // in cells
        float reach; // in cells
        Color color;
        float intensity;
    };

    void PourDaylight(const std::vector<char>& solids);
    void AddLamp(const Lamp& lamp, int firstLayer, std::span<Texel> layers) const;

    std::vector<std::uint8_t> openness{255};
    std::vector<Lamp> lamps;
};

} // namespace tolvenar
