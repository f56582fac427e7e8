#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/render/Picture.h"

#include <memory>

namespace tolvenar {

enum class Blend {
    Opaque,
    Transparent,
    Additive,
    Premultiplied, // for shaders whose colour is already multiplied by its alpha
};

/// A generated surface. It is projected along the object's own axes, so a mesh needs no texture coordinates for it.
/// The notes say what one repeat holds, and where the pattern colour goes.
enum class Pattern {
    None,
    Planks,   // 4 boards along x (level on walls)
    Stripes,  // 1 slanted band of the pattern colour, as on a candy cane
    Bands,    // 1 upright band of the pattern colour, as on wallpaper
    Knit,     // 8 by 8 stitches
    Tiles,    // 2 by 2, with joints in the pattern colour
    Checks,   // 2 by 2, every other one in the pattern colour
    Plaid,    // 1 crossing of the pattern colour
    Dots,     // 2 dots of the pattern colour
    Bricks,   // 2 by 4, with mortar in the pattern colour
    Shingles, // 4 by 4 scales
    Cobbles,  // 4 by 4 stones, with gaps in the pattern colour
    Speckle,  // soft blotches and grain: biscuit, sand, rock, carpet
    Grass,    // blotches and tufts
    Snow,     // drifts that glitter
    Ice,      // cracks in the pattern colour, and glitter
    Water,    // moving waves with crests in the pattern colour
};

/// How a surface looks. Its colours multiply those of the mesh's vertices.
struct Material {
    Color color; // its alpha counts unless the blend is opaque
    Color emission = Color::black;
    Blend blend = Blend::Opaque;
    bool unlit = false;
    bool doubleSided = false;
    float gloss = 0.12f; // 0 is felt, 1 is boiled sugar
    float rim = 1;

    Pattern pattern = Pattern::None;
    float patternSize = 8; // world units per repeat
    Color patternColor;
    float relief = 1;   // the strength of the pattern's own light and dark
    Picture picture;    // by the mesh's texture coordinates, in place of a pattern
    Vec2 textureOffset; // in repeats, of the picture or the pattern
    Vec2 scroll;        // repeats per second, on top of the offset

    float wobbleScale = 0; // world units by which the surface ripples
    float wobbleSpeed = 0; // radians per second

    bool operator==(const Material&) const = default;
};

using SharedMaterial = std::shared_ptr<const Material>;

/// `Share({.color = gold, .gloss = 1})`
inline SharedMaterial Share(Material material) { return std::make_shared<Material>(std::move(material)); }

/// Blends colours and finish; the rest is `from`'s.
inline Material Lerp(Material from, const Material& to, float t) {
    from.color = Lerp(from.color, to.color, t);
    from.emission = Lerp(from.emission, to.emission, t);
    from.patternColor = Lerp(from.patternColor, to.patternColor, t);
    from.gloss = Lerp(from.gloss, to.gloss, t);
    return from;
}

} // namespace tolvenar
