/*
 * Checks that the generated tiles and the effect atlas leave no part unpainted, and that a tile
 * comes out the same when it is made again.
 */
#include "engine/render/effects/EffectAtlas.h"
#include "engine/render/passes/Patterns.h"
#include "support/EngineTest.h"

namespace tolvenar {
namespace {

TEST(PatternTest, EveryTexelOfATileIsPaintedAndTheSameEachTimeItIsMade) {
    std::vector<Picture> tiles{CloudTile()};
    // Walks the enum by number, so a pattern placed outside Planks to Water is not tested.
    for (int pattern = static_cast<int>(Pattern::Planks); pattern <= static_cast<int>(Pattern::Water); ++pattern)
        tiles.push_back(PatternTile(static_cast<Pattern>(pattern)));
    for (const Picture& tile : tiles) {
        const Pixels first = tile.GetPixels();
        // Lets the pixels go so that the next call has to make them again.
        tile.LetPixelsGo();
        EXPECT_EQ(tile.GetPixels().rgba, first.rgba);
        int unpainted = 0;
        // Every fourth byte from index 3 is an alpha, and all must be opaque.
        for (std::size_t alpha = 3; alpha < first.rgba.size(); alpha += 4) unpainted += first.rgba[alpha] != 255;
        EXPECT_EQ(unpainted, 0);
    }
}

TEST(PatternTest, EveryRowOfTheEffectAtlasIsPainted) {
    const Pixels atlas = EffectAtlas::Paint();
    for (int row = 0; row < atlas.height; ++row) {
        const auto start = atlas.rgba.begin() + std::ptrdiff_t{4} * atlas.width * row;
        EXPECT_TRUE(std::any_of(start, start + std::ptrdiff_t{4} * atlas.width, [](auto byte) { return byte != 0; }))
            << "row " << row;
    }
}

} // namespace
} // namespace tolvenar
