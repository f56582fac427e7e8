/*
 * Computes how daylight and lamplight fill a grid of cells laid over the scenery. Bake sizes the
 * grid, marks the cells that hold shadow-casting surfaces, pours daylight down past them and
 * stores the lamps in cell units. The texels are worked out only when Layers asks for a run of
 * layers: openness is copied in and each lamp added on top. Layers must therefore run before
 * LetTexelsGo, which drops both.
 */
#include "engine/render/scenery/LightVolume.h"

namespace tolvenar {
namespace {

constexpr float mostCells = 2.5e6f;
constexpr float finestCell = 0.75f; // world units
constexpr int border = 3;           // cells; the outermost stand for everything beyond

/// The cells that hold a surface.
class Solids {
public:
    explicit Solids(const LightVolume& volume) : volume(volume), filled(volume.IndexOf(0, 0, volume.depth)) {}

    void Add(const MergedMesh& mesh) {
        const auto& indices = mesh.levels[LevelWithin(mesh.levels, volume.cellSize / 8)].indices;
        const auto cellAt = [&](std::size_t i) {
            return (mesh.vertices[indices[i]].position - volume.origin) / volume.cellSize;
        };
        for (std::size_t i = 0; i < indices.size(); i += 3) AddTriangle(cellAt(i), cellAt(i + 1), cellAt(i + 2));
    }

    const std::vector<char>& Filled() const { return filled; }

private:
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
        // In cells; below 1, so that samples lie closer together than the cells they fill: a side
        // of 6 cells takes 9 steps of 0.67.
        constexpr float spacing = 0.7f;
        constexpr int mostSteps = 1500;
        // Sunk a little, so that a surface does not shade itself.
        const Vec3 start = a - Cross(b - a, c - a).Normalized() * 0.4f;
        const auto stepsAlong = [&](float length) {
            return std::min(static_cast<int>(length / spacing) + 1, mostSteps);
        };
        const int rows = stepsAlong(std::max(Distance(a, b), Distance(a, c)));
        // Rows run from corner a, where they have no length, to the side between b and c. At least
        // one step each way keeps the divisors from being 0.
        for (int row = 0; row <= rows; ++row) {
            const float along = static_cast<float>(row) / static_cast<float>(rows);
            const Vec3 from = start + (b - a) * along, across = (c - b) * along;
            const int steps = stepsAlong(across.Length());
            for (int step = 0; step <= steps; ++step) Fill(from + across * (static_cast<float>(step) / steps));
        }
    }

    void Fill(Vec3 at) {
        // Tested before the cast, which would pull -0.5 into cell 0. A NaN fails the comparisons
        // and is turned away too. The border at the sides stays empty, so light can come in around
        // the scenery.
        if (!(at.x >= border && at.x < volume.width - border && at.y >= 0 && at.y < volume.height && at.z >= border &&
              at.z < volume.depth - border))
            return;
        filled[volume.IndexOf(static_cast<int>(at.x), static_cast<int>(at.y), static_cast<int>(at.z))] = true;
    }

    const LightVolume& volume;
    std::vector<char> filled;
};

} // namespace

LightVolume LightVolume::Bake(const Bounds& area, std::span<const MergedMesh> meshes,
                              std::span<const Light* const> lamps) {
    constexpr float headroom = 12; // lamps also light what stands on the highest roof
    const Vec3 size = area.Size() + Vec3::up * headroom;
    LightVolume volume;
    // An area of 480 by 200 by 480 units grows to 212 high and gets cells of about 2.69; one of 60
    // by 20 by 60 gets the finest, 0.75.
    volume.cellSize = std::max(std::cbrt(size.x * size.y * size.z / mostCells), finestCell);
    volume.origin = area.min - Vec3::one * (border * volume.cellSize);
    const auto cells = [&](float length) { return static_cast<int>(length / volume.cellSize) + 1 + 2 * border; };
    volume.width = cells(size.x);
    volume.height = cells(size.y);
    volume.depth = cells(size.z);
    volume.openness.assign(volume.IndexOf(0, 0, volume.depth), 255);

    Solids solids(volume);
    for (const MergedMesh& mesh : meshes)
        if (mesh.castsShadow) solids.Add(mesh);
    volume.PourDaylight(solids.Filled());
    for (const Light* lamp : lamps) {
        // Half a cell less, as AddLamp measures to whole indices, which stand for cell centres.
        const Vec3 center = (lamp->object.Position() - volume.origin) / volume.cellSize - Vec3::one / 2;
        // A reach of at least one cell lets even a tiny lamp touch the nearest cell centre, which
        // is at most 0.87 away.
        volume.lamps.push_back({center, std::max(lamp->range / volume.cellSize, 1.f), lamp->color, lamp->intensity});
    }
    return volume;
}

std::vector<LightVolume::Texel> LightVolume::Layers(int z, int count) const {
    const std::size_t first = IndexOf(0, 0, z), end = IndexOf(0, 0, z + count);
    std::vector<Texel> texels(end - first);
    for (std::size_t i = first; i < end; ++i) texels[i - first] = {0, 0, 0, openness[i]};
    for (const Lamp& lamp : lamps) AddLamp(lamp, z, texels);
    return texels;
}

void LightVolume::LetTexelsGo() {
    openness = {};
    lamps = {};
}

/// Lets daylight sink through the grid layer by layer, spreading as it goes. It slowly returns below an obstacle, as
/// if bounced in from the sides.
void LightVolume::PourDaylight(const std::vector<char>& solids) {
    // Grows with the cell, so that light returns at a similar rate per world unit: 0.026 a layer
    // for cells of 0.75.
    const float recovery = std::min(0.035f * cellSize, 0.2f);
    const std::size_t row = width;
    // The outermost columns keep this 1 in both arrays, as the loops skip them; that is how
    // daylight enters from the sides.
    std::vector<float> above(row * depth, 1), here = above;
    for (int y = height - 1; y >= 0; --y) {
        for (int z = 1; z + 1 < depth; ++z) {
            for (int x = 1; x + 1 < width; ++x) {
                const std::size_t column = z * row + x, cell = IndexOf(x, y, z);
                float sum = 0;
                for (const std::size_t middle : {column - row, column, column + row})
                    sum += above[middle - 1] + above[middle] + above[middle + 1];
                // One solid among the nine cells above leaves 8/9; with a recovery of 0.026 that
                // becomes 0.892, stored as 227.
                const float light = Lerp(sum / 9, 1, recovery);
                openness[cell] = static_cast<std::uint8_t>(light * 255 + 0.5f);
                // A solid cell records the light that arrives but passes none on.
                here[column] = solids[cell] ? 0 : light;
            }
        }
        above.swap(here);
    }
}

/// Into the layers from `firstLayer` on. Light adds up to white, in any order.
void LightVolume::AddLamp(const Lamp& lamp, int firstLayer, std::span<Texel> layers) const {
    const int layerCount = static_cast<int>(layers.size() / (static_cast<std::size_t>(width) * height));
    // The outermost cells get no lamplight, since they stand for everything beyond.
    const Vec3 low = Max(lamp.center - Vec3::one * lamp.reach, Vec3::one);
    const Vec3 high = Min(lamp.center + Vec3::one * lamp.reach, Vec3{width - 2, height - 2, depth - 2});
    const int lastLayer = std::min(static_cast<int>(high.z), firstLayer + layerCount - 1);
    for (int z = std::max(static_cast<int>(low.z), firstLayer); z <= lastLayer; ++z) {
        for (int y = static_cast<int>(low.y); y <= high.y; ++y) {
            for (int x = static_cast<int>(low.x); x <= high.x; ++x) {
                // Halfway out this is 0.75; squared and times 0.4, intensity 1 gives 0.225 of the
                // colour.
                const float falloff = 1 - (Vec3{x, y, z} - lamp.center).LengthSquared() / (lamp.reach * lamp.reach);
                if (falloff <= 0) continue;
                const auto added = (lamp.color * (falloff * falloff * lamp.intensity * 0.4f)).Bytes();
                auto& texel = layers[IndexOf(x, y, z - firstLayer)];
                for (int k = 0; k < 3; ++k) texel[k] = static_cast<std::uint8_t>(std::min(texel[k] + added[k], 255));
            }
        }
    }
}

} // namespace tolvenar
