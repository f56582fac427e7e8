/*
 * Paints the atlas of specks and stripes from formulas instead of loading it. Paint visits every
 * pixel, PaintAt finds the cell or stripe it belongs to, and PaintSpeck or PaintStripe works out
 * its alpha and shade. RegionOf finds the same places as texture coordinates, so both depend on
 * the layout constants and on the order of the enums. The painting functions keep no state, which
 * lets rows be painted side by side.
 */
#include "engine/render/effects/EffectAtlas.h"

#include "engine/core/Parallel.h"

#include <algorithm>
#include <iterator>

namespace tolvenar::EffectAtlas {
namespace {

// Three rows of specks lie above the stripes.
constexpr int width = 512, height = 384, cellSize = 64, columns = width / cellSize;
// The layout is full: 8 columns by 3 rows hold the 24 specks, and the 192 rows below hold 6
// stripes of 32. One more of either needs a larger atlas.
constexpr int stripesTop = 3 * cellSize, stripeHeight = 32;

// Paint writes the shade to red, green and blue alike, so the atlas is grey.
struct Texel {
    float alpha;
    float shade = 1;
};

// Shapes are signed distances, negative inside, over a cell that runs from -1 to 1 with y up.

float Fill(float distance, float softness = 0.04f) { return SmoothStep(0.5f - distance / (2 * softness)); }
float Disc(Vec2 p, Vec2 middle, float radius) { return (p - middle).Length() - radius; }
// Measures from the point where `p` projects onto the line. The ends must differ, as their squared
// distance is the divisor.
float Stroke(Vec2 p, Vec2 from, Vec2 to, float radius) {
    return Disc(p, Lerp(from, to, Dot(p - from, to - from) / Dot(to - from, to - from)), radius);
}
/// Negative to the right of the line.
float Edge(Vec2 p, Vec2 from, Vec2 to) { return Dot(p - from, Vec2{from.y - to.y, to.x - from.x}.Normalized()); }
/// Convex, with its corners clockwise.
float Polygon(Vec2 p, std::initializer_list<Vec2> corners) {
    float distance = -1;
    // Starting from the last corner closes the outline. The largest edge distance wins, so a point
    // is inside only when it is inside every edge.
    Vec2 last = *std::prev(corners.end());
    for (const Vec2 corner : corners) distance = std::max(distance, Edge(p, std::exchange(last, corner), corner));
    return distance;
}
/// Folds the cell into the right half of one of `arms` sectors, the one that points up.
Vec2 Fold(Vec2 p, float arms) {
    // The angle is measured from straight up. With 5 arms a half sector is 36 degrees, so a point
    // at 80 degrees lands at 8, and one edge is enough to draw a whole star.
    const float angle = PingPong(std::atan2(p.x, p.y), pi / arms);
    return Vec2{std::sin(angle), std::cos(angle)} * p.Length();
}
float Falloff(float distance) { return SmoothStep(1 - distance) * Clamp01(1 - distance * 0.5f); }
/// An uneven outline: from about -1 to 1 round the middle.
float Lumps(Vec2 p) {
    // Whole multiples of the angle make the outline meet itself where atan2 jumps from pi to -pi.
    const float angle = std::atan2(p.y, p.x);
    return 0.45f * std::sin(3 * angle + 1) + 0.35f * std::sin(5 * angle) + 0.3f * std::sin(8 * angle + 2);
}
/// Lit from the top left, with a darker rim that keeps a pale shape readable against snow.
Texel Solid(Vec2 p, float distance) {
    // The second Fill is 1 only within about 0.09 of the outline, where it lowers the shade to 0.8
    // of its value.
    return {Fill(distance), Clamp01(0.95f + 0.12f * (p.y - p.x * 0.5f)) * Lerp(1, 0.8f, Fill(-distance - 0.09f))};
}

// The smallest of several distances joins their shapes into one.
float Cloud(Vec2 p) {
    return std::min({Disc(p, {0, 0.36}, 0.52f), Disc(p, {-0.45, 0}, 0.44f), Disc(p, {0.47, 0.03}, 0.42f),
                     Disc(p, {-0.2, -0.42}, 0.42f), Disc(p, {0.28, -0.4}, 0.38f), Disc(p, {}, 0.5f)});
}

float Teardrop(Vec2 p) {
    return std::min(Disc(p, {0, 0.3}, 0.55f), Polygon(p, {{-0.49, 0.06}, {0.49, 0.06}, {0, -0.92}}));
}

Texel PaintSpeck(Speck speck, Vec2 p) {
    const float r = p.Length();
    const Vec2 half{std::abs(p.x), p.y};
    switch (speck) {
    case Speck::Glow: return {Falloff(r / 0.95f)};
    case Speck::Dot: return {Fill(r - 0.7f, 0.22f)};
    // The shade drops where the pixel lies outside a copy of the cloud moved up and left, which
    // darkens the lower right.
    case Speck::Puff: return {Fill(Cloud(p), 0.06f), 1 - 0.17f * Fill(-Cloud(p + Vec2{0.12, -0.2}), 0.15f)};
    case Speck::Smoke: return {Fill(Cloud(p * 1.25f), 0.3f), 0.92f + 0.1f * p.y};
    // A teardrop has its point at the bottom, so y is negated to make the flame point up; the sine
    // bends it.
    case Speck::Flame: return {Fill(Teardrop({p.x * 1.05f + 0.1f * std::sin(p.y * 4), -p.y * 1.05f}), 0.1f)};
    case Speck::Spark: return {Fill(std::abs(p.x) - 0.26f * (0.85f - p.y * p.y), 0.07f)};
    case Speck::Twinkle:
        // The sum of square roots gives four points with hollow sides, over a glow of half
        // strength.
        return {std::max(Fill(std::sqrt(half.x) + std::sqrt(std::abs(p.y)) - 0.98f, 0.08f), 0.5f * Falloff(r * 1.3f))};
    case Speck::Star: return Solid(p, Edge(Fold(p, 5), {0, 0.93}, {0.29, 0.4}));
    case Speck::Flash: return {Fill(Edge(Fold(p, 8), {0, 0.95}, {0.16, 0.38}))};
    case Speck::Ring: return {Fill(r - 0.92f) * std::max(Fill(0.83f - r), 0.5f * InverseLerp(0.55f, 0.9f, r))};
    case Speck::Bubble:
        return {Fill(r - 0.88f) * std::max(0.15f + std::pow(r / 0.88f, 5.f), Fill(Disc(p, {-0.33, 0.36}, 0.17f)))};
    case Speck::Flake: {
        // Fold mirrors as well as repeats, so the single side branch below appears on both sides
        // of all six arms.
        const Vec2 arm = Fold(p, 6);
        return {Fill(
            std::min({Stroke(arm, {}, {0, 0.82}, 0.09f), Stroke(arm, {0, 0.45}, {0.22, 0.63}, 0.07f), r - 0.24f}))};
    }
    case Speck::Heart:
        // The lobe is drawn on mirrored coordinates and so appears twice; the polygon fills in the
        // point below.
        return Solid(p, std::min(Stroke(half, {0.4, 0.3}, {0.02, -0.08}, 0.48f),
                                 Polygon(p, {{-0.7, -0.07}, {0, 0.3}, {0.7, -0.07}, {0, -0.85}})));
    case Speck::Plus: return Solid(p, Stroke(Fold(p, 4), {}, {0, 0.6}, 0.28f));
    case Speck::Crumb:
        return Solid(p, Polygon(p, {{-0.7, 0.35}, {0.05, 0.78}, {0.75, 0.25}, {0.45, -0.65}, {-0.5, -0.6}}) - 0.05f);
    case Speck::Shard:
        return {Fill(Polygon(p, {{0, 0.92}, {0.38, -0.1}, {0, -0.85}, {-0.34, 0.15}})), p.x > 0 ? 0.75f : 1};
    case Speck::Confetti:
        return {Fill(std::max(std::abs(p.x + 0.12f * std::sin(p.y * 4)) - 0.36f, std::abs(p.y) - 0.8f)),
                0.92f + 0.08f * std::cos(p.y * 4)};
    case Speck::Drop: return {Fill(Teardrop(p)), 0.85f + 0.15f * Fill(Disc(p, {-0.15, 0.42}, 0.2f))};
    case Speck::Feather: {
        // Distance from a curved quill: the strip within 0.04 of it is darker, and the sine draws
        // slanting barbs on both sides.
        const float across = std::abs(p.x - 0.2f * p.y * p.y);
        return {Fill(across - 0.42f * (0.85f - p.y * p.y) * (1 + 0.4f * p.y)),
                across < 0.04f ? 0.7f : 0.93f + 0.07f * std::sin((p.y - across) * 22)};
    }
    case Speck::Note:
        return {Fill(std::min({Disc(p, {-0.25, -0.5}, 0.36f), Stroke(p, {0.02, -0.45}, {0.02, 0.78}, 0.09f),
                               Stroke(p, {0.06, 0.74}, {0.52, 0.38}, 0.14f)}))};
    case Speck::Bolt:
        return {
            Fill(std::min({Stroke(p, {0.2, 0.88}, {-0.22, 0.2}, 0.05f), Stroke(p, {-0.22, 0.2}, {0.25, -0.05}, 0.08f),
                           Stroke(p, {0.25, -0.05}, {-0.15, -0.88}, 0.05f)}),
                 0.06f)};
    case Speck::Splat:
        return Solid(p, std::min({r - 0.52f - 0.17f * Lumps(p), Disc(p, {0.68, 0.45}, 0.12f),
                                  Disc(p, {-0.72, -0.4}, 0.1f), Disc(p, {-0.35, 0.76}, 0.09f)}));
    case Speck::Scorch: return {Fill(r - 0.55f - 0.1f * Lumps(p), 0.3f)};
    case Speck::Swirl:
        // Three arms, each twisted by 3 radians between the middle and a radius of 1, around a
        // soft core.
        return {Fill(r - 0.8f, 0.15f) *
                std::max(SmoothStep(0.4f + std::sin(3 * std::atan2(p.y, p.x) + 9 * r)), Falloff(r * 2.5f))};
    }
    return {};
}

/// `p.x` runs from 0 to 1 along one repeat, and `p.y` from -1 to 1 across it.
Texel PaintStripe(Stripe stripe, Vec2 p) {
    // A pattern has to fit a whole number of times into one repeat, or a seam shows where the
    // stripe starts again.
    const float across = std::abs(p.y), turn = 2 * pi * p.x;
    switch (stripe) {
    case Stripe::Soft: return {Fill(across - 0.55f, 0.4f)};
    case Stripe::Solid: return {Fill(across - 0.8f, 0.12f)};
    case Stripe::Pulse:
        return {std::max(Fill(across - 0.34f - 0.1f * std::sin(3 * turn), 0.1f), 0.55f * Fill(across - 0.65f, 0.3f))};
    case Stripe::Rope:
        return {Fill(across - 0.8f, 0.12f), 0.8f + 0.2f * std::sin(16 * turn + 3 * p.y) - 0.15f * across};
    case Stripe::Chain: {
        // PingPong comes back after 4, so 32 / 4 = 8 links fit into a repeat, each a ring with a
        // bar to the next.
        const Vec2 link{PingPong(p.x * 32, 2), p.y};
        return {
            Fill(std::min(std::abs(Stroke(link, {}, {0.6, 0}, 0.58f)) - 0.2f, Stroke(link, {0.9, 0}, {2, 0}, 0.22f)),
                 0.08f),
            0.85f + 0.15f * p.y};
    }
    case Stripe::Lightning: {
        // Two zigzags of 7 and 3 periods to the repeat are added, so the bolt looks irregular and
        // its ends still meet.
        const float off =
            std::abs(p.y - (PingPong(p.x * 14, 1) - 0.5f) * 0.6f - (PingPong(p.x * 6 + 0.3f, 1) - 0.5f) * 0.6f);
        // The last factor fades the glow out before it reaches the neighbouring stripe.
        return {std::max(Fill(off - 0.14f, 0.08f), 0.4f * Falloff(off * 2)) * Fill(across - 0.9f)};
    }
    }
    return {};
}

Texel PaintAt(int x, int y) {
    const auto within = [](int pixel, int size) {
        // Samples the middle of the pixel. Stripes can pass their y unshifted because stripesTop
        // is a multiple of stripeHeight.
        return (static_cast<float>(pixel % size) + 0.5f) / static_cast<float>(size);
    };
    if (y >= stripesTop)
        return PaintStripe(static_cast<Stripe>((y - stripesTop) / stripeHeight),
                           {within(x, width), 1 - 2 * within(y, stripeHeight)});
    // Pixel (70, 10) is in column 1 of row 0, so it belongs to speck 1, at x = 2 * 6.5 / 64 - 1,
    // about -0.8. Rows count downwards while shapes have y up, hence the flipped y.
    return PaintSpeck(static_cast<Speck>(y / cellSize * columns + x / cellSize),
                      {2 * within(x, cellSize) - 1, 1 - 2 * within(y, cellSize)});
}

Region Covering(int left, int top, int across, int down) {
    constexpr Vec2 texel{1.0 / width, 1.0 / height};
    return {Vec2{left, top} * texel, Vec2{left + across, top + down} * texel};
}

} // namespace

Region RegionOf(Speck speck) {
    const auto cell = static_cast<int>(speck);
    // Speck 10 is in column 2 of row 1, so its cell starts at pixel (128, 64). The integer
    // division has to come before the multiplication.
    return Covering(cell % columns * cellSize, cell / columns * cellSize, cellSize, cellSize);
}

Region RegionOf(Stripe stripe) {
    return Covering(0, stripesTop + static_cast<int>(stripe) * stripeHeight, width, stripeHeight);
}

Pixels Paint() {
    // The clamp is needed: the shade of Smoke passes 1 near its top, which would not fit into a
    // byte.
    const auto byte = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255); };
    // Sized in full beforehand, so each row writes only its own bytes and no locking is needed.
    Pixels pixels = Pixels::Blank(width, height);
    // A row each, on all cores: the first frame with a particle in it waits for the whole atlas.
    InParallel(height, [&](std::size_t row) {
        const int y = static_cast<int>(row);
        for (int x = 0; x < width; ++x) {
            const auto [alpha, shade] = PaintAt(x, y);
            std::ranges::copy(std::array{byte(shade), byte(shade), byte(shade), byte(alpha)},
                              &pixels.rgba[4 * (static_cast<std::size_t>(y) * width + x)]);
        }
    });
    return pixels;
}

} // namespace tolvenar::EffectAtlas
