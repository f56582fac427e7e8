/*
 * Builds a camera-facing strip along a path. It first measures the whole length, because width and
 * colour are looked up by the share travelled, then walks the path and joins each new rung to the
 * last one with a batch segment.
 */
#include "engine/render/effects/Ribbon.h"

#include "engine/render/effects/EffectBatch.h"

#include <algorithm>
#include <optional>

namespace tolvenar {

void Ribbon::DrawThrough(EffectBatch& batch, const std::vector<Vec3>& path) const {
    constexpr float fewestSegments = 16; // so that a straight line still shows its gradient
    constexpr float widthsPerRepeat = 16;

    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
    // The width curve needs at least one key, as the maximum of an empty range is undefined.
    // Length and width are checked before `rungAt` divides by them.
    const float widest = std::ranges::max(style.width.keys, {}, &Curve::Key::value).value;
    if (length < 0.01f || widest <= 0) return;

    const auto rungAt = [&](Vec3 point, Vec3 tangent, float travelled) {
        // Perpendicular to both the path and the line of sight, which turns the strip's broad side
        // to the eye.
        const Vec3 side = Cross(tangent, point - batch.Eye()).Normalized();
        // The pattern's scale follows the widest point: at width 0.5 it repeats every 8 units.
        return EffectBatch::Rung{point, side * (style.width.At(travelled / length) / 2),
                                 Repeat(textureOffset, 1) + travelled / (widest * widthsPerRepeat),
                                 style.color.At(travelled / length)};
    };

    std::optional<EffectBatch::Rung> last;
    float travelled = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec3 from = path[i - 1], to = path[i], heading = Direction(from, to);
        // Repeated points have no direction and are skipped.
        if (heading == Vec3::zero) continue;
        if (!last) last = rungAt(from, heading, 0);
        // The sum of both headings points midway through the bend, and the next segment starts
        // from this same rung, so no gap opens.
        const Vec3 corner = i + 1 < path.size() ? heading + Direction(to, path[i + 1]) : heading;
        // A stretch of 3 in a length of 10 gets 4.8 of the 16 segments, rounded up to 5.
        const float pieces = std::ceil(Distance(from, to) / length * fewestSegments);
        for (int piece = 1; piece <= static_cast<int>(pieces); ++piece) {
            const float along = static_cast<float>(piece) / pieces;
            travelled += Distance(from, to) / pieces;
            const auto next = rungAt(Lerp(from, to, along), along < 1 ? heading : corner, travelled);
            batch.AddSegment(style.stripe, *last, next, style.glow);
            last = next;
        }
    }
}

} // namespace tolvenar
