/*
 * Paints square tiles from hashed noise and simple shapes. A pattern's function turns a point,
 * with u and v from 0 to 1, into a `Mark`, and `Tile` samples it at the pixel centres and packs
 * relief, paint and glitter into red, green and blue. Bands of rows are painted in parallel, so
 * these functions must not write to anything shared. A tile is seamless only if adding 1 to u or v
 * leads back to the same cells and phases, which limits the factors and cell counts a pattern can
 * use.
 */
#include "engine/render/passes/Patterns.h"

#include "engine/core/Parallel.h"

namespace tolvenar {
namespace {

constexpr int side = 256; // pixels

/// One point of a pattern.
struct Mark {
    float relief = 0; // the share by which it is lighter or darker
    float paint = 0;
    float glitter = 0;
};

float Fraction(float value) { return value - std::floor(value); }
/// From 0 at every whole number up to a half between them.
float FromSeam(float value) { return std::abs(value - std::round(value)); }
/// 1 inside `edge`, 0 from `soft` beyond it.
float Within(float value, float edge, float soft) { return 1 - SmoothStep((value - edge) / soft); }

/// From -1 to 1, the same all over a cell of a grid that repeats after so many columns and rows.
float CellValue(float x, float y, int columns, int rows, unsigned salt = 0) {
    // Rounds down before wrapping, so that -0.5 in a grid of 4 falls in the last cell, not the
    // first.
    const auto wrap = [](float value, int count) { return static_cast<unsigned>(Repeat(std::floor(value), count)); };
    unsigned bits = wrap(x, columns) * 374761393u + wrap(y, rows) * 668265263u + (salt + columns) * 2246822519u;
    bits = (bits ^ bits >> 13) * 1274126177u;
    // The low 16 bits become the value: 0 gives -1, 0x8000 gives 0, and 0xffff just under 1.
    return static_cast<float>((bits ^ bits >> 16) & 0xffff) / 0x8000 - 1;
}

// Smooth noise: blends the values of four neighbouring cells, so it stays between -1 and 1. At x =
// 2.5 columns 2 and 3 count equally.
float Blotches(float u, float v, int columns, int rows) {
    const float x = u * columns, y = v * rows, across = SmoothStep(Fraction(x));
    const auto line = [&](float row) {
        return Lerp(CellValue(x, row, columns, rows), CellValue(x + 1, row, columns, rows), across);
    };
    return Lerp(line(y), line(y + 1), SmoothStep(Fraction(y)));
}

// Adds finer and fainter layers: a count of 4 with three octaves blends grids of 4, 8 and 16 with
// weights 0.6, 0.3 and 0.15. Whole counts stay whole when doubled, which keeps the sum seamless.
float Billows(float u, float v, int count, int octaves) {
    float sum = 0, weight = 0.6f;
    for (int i = 0; i < octaves; ++i, count *= 2, weight /= 2) sum += weight * Blotches(u, v, count, count);
    return sum;
}

struct Stone {
    float away;  // from its middle, in cells
    float inset; // from its edge
    float tone;
};

// Finds the nearest and second nearest stone middles among the point's cell and its eight
// neighbours. A middle strays at most 0.3 from the centre of its cell, so it never leaves it.
Stone StoneAt(float u, float v, int count) {
    const float x = u * count, y = v * count;
    float nearest = 9, second = 9, tone = 0;
    for (int i = 0; i < 9; ++i) {
        const int right = i % 3 - 1, up = i / 3 - 1;
        const float column = std::floor(x) + right, row = std::floor(y) + up;
        const auto value = [&](unsigned salt) { return CellValue(column, row, count, count, salt); };
        const float away = Vec2{column + 0.5f + 0.3f * value(1) - x, row + 0.5f + 0.3f * value(2) - y}.Length();
        // Must run before `nearest` changes. With nearest 0.4 and second 0.9, a middle at 0.3
        // makes the old nearest the new second, while one at 0.6 just becomes the second.
        second = std::min(second, std::max(away, nearest));
        if (away < nearest) tone = value(3);
        nearest = std::min(nearest, away);
    }
    // On the border between two stones both middles are equally far, so the inset is 0 there.
    return {nearest, (second - nearest) / 2, tone};
}

// One cell for each pixel, of which roughly 1 in 290 passes the threshold.
float Glitter(float u, float v) { return CellValue(u * side, v * side, side, side) > 0.993f; }

Mark Planks(float u, float v) {
    // Each of the four rows is a single plank, whose end seam is shifted by the row's own value.
    // The shift doesn't harm the tiling, since the row repeats after 1 in any case.
    const float along = u + CellValue(0, v * 4, 1, 4, 5), tone = CellValue(along, v * 4, 1, 4);
    const float gap = std::max(Within(FromSeam(v * 4), 0.008f, 0.04f), Within(FromSeam(along), 0.001f, 0.007f));
    const float grain = Blotches(along, v + 0.012f * Blotches(along, v, 4, 8), 3, 56);
    return {0.07f * tone + 0.05f * grain + 0.05f * (Fraction(v * 4) - 0.5f) - 0.33f * gap};
}

Mark Knit(float u, float v) {
    // Runs from 0 to 1 and back within each of eight columns, so that the slant it gives the yarn
    // is mirrored in the middle.
    const float aside = FromSeam(u * 8) * 2;
    const float yarn = std::sin(pi * aside) * std::sin(pi * Fraction(v * 8 + aside * 0.8f));
    return {0.34f * std::sqrt(std::abs(yarn)) - 0.22f};
}

Mark Masonry(float x, float y, int columns, int rows, float joint) {
    // Across, the distance is converted to row heights, so that joints are equally thick both
    // ways: with 2 columns and 4 rows, 0.1 of a brick's width is 0.2 of its height.
    const float inset = std::min(FromSeam(x) * rows / columns, FromSeam(y));
    const float mortar = Within(inset, joint, 0.025f);
    const float face = 0.06f * CellValue(x, y, columns, rows) - 0.09f * Within(inset, joint, 0.1f);
    return {face * (1 - mortar), mortar};
}

Mark Plaid(float u, float v) {
    const auto thread = [](float at) {
        return Within(FromSeam(at), 0.18f, 0.01f) + 0.8f * Within(FromSeam(at + 0.5f), 0.015f, 0.01f);
    };
    // The average gives half paint where one thread runs alone and full paint where two cross.
    return {0.035f * std::sin((u + v) * 64 * pi), (thread(u) + thread(v)) / 2};
}

Mark Shingles(float u, float v) {
    // The row above hangs over this one, except in the notches between its scales.
    const auto inset = [&](float row) {
        // Every other row is shifted by half a scale. Four rows add up to two whole scales, so the
        // tile closes.
        const float x = u * 4 + row / 2;
        return 0.5f - Vec2{Fraction(x) - 0.5f, std::max(row + 0.5f - v * 4, 0.f)}.Length();
    };
    const float top = std::floor(v * 4), row = inset(top) >= 0 ? top : top - 1;
    // The shade falls from the scale that lies over this one: the next row's, or in a notch that
    // of the row whose notch it is.
    const float shade = row == top ? Within(-inset(top + 1), 0, 0.25f) : Within(-inset(top), 0, 0.25f);
    return {0.05f + 0.07f * CellValue(u * 4 + row / 2, row, 4, 4) - 0.25f * shade -
            0.15f * Within(inset(row), 0, 0.04f)};
}

Mark Water(float u, float v) {
    const auto height = [](float x, float y) {
        return 0.75f * Blotches(x, y, 5, 5) + 0.25f * Blotches(x + y, y, 9, 9);
    };
    constexpr float nudge = 0.01f;
    const float here = height(u, v);
    // Slopes are differences over a small step, scaled and centred on a half: a rise of 0.05 is
    // stored as 0.7.
    return {here, 0.5f + 4 * (height(u + nudge, v) - here), 0.5f + 4 * (height(u, v + nudge) - here)};
}

Mark MarkOf(Pattern pattern, float u, float v) {
    switch (pattern) {
    case Pattern::None: break;
    case Pattern::Planks: return Planks(u, v);
    case Pattern::Stripes: return {0, Within(FromSeam(u + v), 0.24f, 0.02f)};
    case Pattern::Bands: return {0.015f * Blotches(u, v, 64, 4), Within(FromSeam(u), 0.24f, 0.02f)};
    case Pattern::Knit: return Knit(u, v);
    case Pattern::Tiles: return Masonry(u * 2, v * 2, 2, 2, 0.01f);
    case Pattern::Checks: return {Masonry(u * 2, v * 2, 2, 2, 0).relief, static_cast<float>((u < 0.5f) != (v < 0.5f))};
    case Pattern::Plaid: return Plaid(u, v);
    // The sum and difference of u and v turn the grid by 45 degrees, which puts one dot on the
    // tile's corners and one in its middle.
    case Pattern::Dots: return {0, Within(Vec2{FromSeam(u + v), FromSeam(u - v)}.Length(), 0.2f, 0.02f)};
    // Each row moves on by half a brick, which makes two whole bricks after four rows.
    case Pattern::Bricks: return Masonry(u * 2 + std::floor(v * 4) / 2, v * 4, 2, 4, 0.04f);
    case Pattern::Shingles: return Shingles(u, v);
    case Pattern::Cobbles: {
        const Stone stone = StoneAt(u, v, 4);
        return {0.04f + 0.08f * stone.tone - 0.2f * Within(stone.inset, 0, 0.16f), Within(stone.inset, 0.02f, 0.025f)};
    }
    case Pattern::Speckle: return {0.11f * Billows(u, v, 4, 3) + 0.07f * Blotches(u, v, 64, 64)};
    case Pattern::Grass:
        // The cube keeps the sign but flattens small values, so that only the strongest blades
        // stand out.
        return {0.14f * Billows(u, v, 3, 3) +
                0.2f * std::pow(Blotches(u + 0.02f * Blotches(u, v, 8, 8), v, 56, 20), 3.f)};
    case Pattern::Snow: return {0.1f * Billows(u + 0.04f * Blotches(u, v, 5, 5), v, 3, 5) - 0.035f, 0, Glitter(u, v)};
    case Pattern::Ice: {
        const float crack = Within(StoneAt(u + 0.02f * Billows(u, v, 8, 2), v, 3).inset, 0, 0.02f);
        return {0.08f * Billows(u, v, 2, 4), crack * Clamp01(0.45f + Blotches(u, v, 4, 4)), Glitter(u, v)};
    }
    case Pattern::Water: return Water(u, v);
    }
    return {};
}

/// Painted by all cores, a band of rows each, as the first frames that show one wait for it.
Picture Tile(std::function<Mark(float, float)> markAt) {
    return Picture([markAt = std::move(markAt)] {
        // Has to divide `side`, or the last rows would stay blank. Bands don't overlap, so they
        // need no lock.
        constexpr int bandRows = 16;
        Pixels pixels = Pixels::Blank(side, side);
        InParallel(side / bandRows, [&](std::size_t band) {
            const int first = static_cast<int>(band) * bandRows * side;
            for (int i = first; i < first + bandRows * side; ++i) {
                const int column = i % side, row = i / side;
                const Mark mark = markAt((column + 0.5f) / side, (row + 0.5f) / side);
                // Relief from -1 to 1 is moved to 0 to 1: -0.33 becomes 0.335, and flat ground a
                // half.
                std::ranges::copy(Color{0.5f + mark.relief / 2, mark.paint, mark.glitter}.Bytes(), &pixels.rgba[4 * i]);
            }
        });
        return pixels;
    });
}

} // namespace

const Picture& PatternTile(Pattern pattern) {
    // A map keeps its elements in place as it grows, so the references handed out earlier stay
    // valid.
    static std::map<Pattern, Picture> tiles;
    Picture& tile = tiles[pattern];
    if (!tile) tile = Tile([pattern](float u, float v) { return MarkOf(pattern, u, v); });
    return tile;
}

const Picture& CloudTile() {
    static const Picture tile = Tile([](float u, float v) {
        // Squaring makes each puff round: it adds 0.06 in the middle and takes away 0.015 at half
        // a cell from it.
        const float puff = StoneAt(u, v, 34).away;
        return Mark{0.95f * Billows(u, v, 10, 2) + 0.3f * (0.2f - puff * puff)};
    });
    return tile;
}

} // namespace tolvenar
