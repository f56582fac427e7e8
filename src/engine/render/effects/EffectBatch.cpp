/*
 * Turns specks and ribbon segments into textured quads and hands them out as one vertex list for
 * blending from back to front. Begin takes the camera and empties the batch, the Add calls measure
 * depth against that camera, and Sorted comes last.
 */
#include "engine/render/effects/EffectBatch.h"

#include "engine/render/SceneView.h"

#include <algorithm>

namespace tolvenar {
namespace {

// Glow lowers only the alpha, which decides how much background is covered. Alpha 0.5 with glow
// 0.5 halves the colour but stores 0.25; glow 1 stores 0, so the colour is purely added.
Color Premultiply(Color color, float glow) {
    const float alpha = Clamp01(color.a);
    return (color * alpha).WithAlpha(alpha * (1 - glow));
}

} // namespace

void EffectBatch::Begin(const SceneView& view) {
    eye = view.position;
    right = view.Right();
    up = view.Up();
    forward = view.Forward();
    hasSky = view.hasSky;
    quads.clear();
    order.clear();
}

void EffectBatch::AddSpeck(Speck speck, Vec3 middle, Vec3 halfRight, Vec3 halfUp, Color color, float glow) {
    constexpr float faintest = 0.01f;
    if (color.a < faintest) return;
    const auto [topLeft, bottomRight] = EffectAtlas::RegionOf(speck);
    const auto paint = Premultiply(color, glow);
    Add(middle, {{{middle - halfRight + halfUp, topLeft, paint},
                  {middle + halfRight + halfUp, {bottomRight.x, topLeft.y}, paint},
                  {middle + halfRight - halfUp, bottomRight, paint},
                  {middle - halfRight - halfUp, {topLeft.x, bottomRight.y}, paint}}});
}

void EffectBatch::AddSegment(Stripe stripe, const Rung& from, const Rung& to, float glow) {
    const auto [top, bottom] = EffectAtlas::RegionOf(stripe);
    const auto fromPaint = Premultiply(from.color, glow), toPaint = Premultiply(to.color, glow);
    Add((from.middle + to.middle) / 2, {{{from.middle + from.halfWidth, {from.u, top.y}, fromPaint},
                                         {to.middle + to.halfWidth, {to.u, top.y}, toPaint},
                                         {to.middle - to.halfWidth, {to.u, bottom.y}, toPaint},
                                         {from.middle - from.halfWidth, {from.u, bottom.y}, fromPaint}}});
}

// Depth is negated so that an ascending sort puts far quads first: depths 2 and 10 become -2 and
// -10. At equal depth the index decides, which keeps the order of adding.
void EffectBatch::Add(Vec3 middle, const Quad& quad) {
    order.emplace_back(-Depth(middle), quads.size());
    quads.push_back(quad);
}

// The returned list is a member that the next call overwrites.
const std::vector<EffectBatch::Vertex>& EffectBatch::Sorted() {
    std::ranges::sort(order);
    sorted.clear();
    for (const auto& [nearness, index] : order) sorted.insert(sorted.end(), quads[index].begin(), quads[index].end());
    return sorted;
}

} // namespace tolvenar
