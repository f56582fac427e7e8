#pragma once

#include "engine/math/Vec.h"
#include "engine/render/Picture.h"

namespace tolvenar {

/// The shapes of particles and decals. They are white, to be tinted.
enum class Speck {
    Glow,
    Dot,
    Puff,
    Smoke,
    Flame,
    Spark,
    Twinkle,
    Star,
    Flash,
    Ring,
    Bubble,
    Flake,
    Heart,
    Plus,
    Crumb,
    Shard,
    Confetti,
    Drop,
    Feather,
    Note,
    Bolt,
    Splat,
    Scorch,
    Swirl
};

/// The patterns that repeat along lines and trails.
enum class Stripe { Soft, Solid, Pulse, Rope, Chain, Lightning };

/// The one generated picture that all effects draw from.
namespace EffectAtlas {

struct Region {
    Vec2 topLeft, bottomRight;
};

Region RegionOf(Speck speck);
/// A stripe spans the whole width, so it can repeat.
Region RegionOf(Stripe stripe);
Pixels Paint();

} // namespace EffectAtlas
} // namespace tolvenar
