#include "engine/render/effects/EffectBatch.h"

#include <algorithm>

namespace tolvenar {
namespace {

std::array<std::uint8_t, 4> Premultiply(Color color, float glow) {
    const auto byte = [&](float channel) {
        return static_cast<std::uint8_t>(Clamp01(channel) * Clamp01(color.a) * 255);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1 - glow)};
}

} // namespace

void EffectBatch::Begin(Vec3 eyePosition, Quat eyeRotation) {
    eye = eyePosition;
    right = eyeRotation * Vec3::right;
    up = eyeRotation * Vec3::up;
    forward = eyeRotation * Vec3::forward;
    quads.clear();
    order.clear();
}

void EffectBatch::AddSpeck(Speck speck, Vec3 middle, Vec3 halfRight, Vec3 halfUp, Color color, float glow) {
    constexpr float faintest = 0.01f;
    if (color.a < faintest) return;
    const auto [topLeft, bottomRight] = EffectAtlas::RegionOf(speck);
    const auto bytes = Premultiply(color, glow);
    Add(middle, {{{middle - halfRight + halfUp, topLeft, bytes},
                  {middle + halfRight + halfUp, {bottomRight.x, topLeft.y}, bytes},
                  {middle + halfRight - halfUp, bottomRight, bytes},
                  {middle - halfRight - halfUp, {topLeft.x, bottomRight.y}, bytes}}});
}

void EffectBatch::AddSegment(Stripe stripe, const Rung& from, const Rung& to, float glow) {
    const auto [top, bottom] = EffectAtlas::RegionOf(stripe);
    const auto fromBytes = Premultiply(from.color, glow), toBytes = Premultiply(to.color, glow);
    Add((from.middle + to.middle) / 2, {{{from.middle + from.halfWidth, {from.u, top.y}, fromBytes},
                                         {to.middle + to.halfWidth, {to.u, top.y}, toBytes},
                                         {to.middle - to.halfWidth, {to.u, bottom.y}, toBytes},
                                         {from.middle - from.halfWidth, {from.u, bottom.y}, fromBytes}}});
}

void EffectBatch::Add(Vec3 middle, const Quad& quad) {
    order.emplace_back(-Depth(middle), quads.size());
    quads.push_back(quad);
}

const std::vector<EffectBatch::Quad>& EffectBatch::Sorted() {
    std::ranges::sort(order);
    sorted.clear();
    for (const auto& [nearness, index] : order) sorted.push_back(quads[index]);
    return sorted;
}

} // namespace tolvenar
