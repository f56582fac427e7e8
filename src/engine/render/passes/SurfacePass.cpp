/*
 * Draws the meshes of one view in two halves, opaque and transparent, through variants of one
 * surface shader. Begin has to come first: it keeps the view, culls and sorts the items into two
 * lists, uploads the light that the draws share and collects the lamps and blob shadows near
 * enough to matter. Each half then walks its list, setting up the shader when the material changes
 * and giving every lit draw just the spots that overlap its bounds. Many values travel packed in
 * 32-bit words and are scaled to fit.
 */
#include "engine/render/passes/SurfacePass.h"

#include "engine/render/gl/DrawState.h"
#include "engine/render/passes/Patterns.h"

#include <epoxy/gl.h>

#include <bit>

namespace tolvenar {
namespace {

// A tile is fine and even enough that one size of it shows no seam where the next takes over.
constexpr Texture::Options patternTexture{.repeats = true, .mipmaps = true, .blendsLevels = false};

// These mirror surface.vert and surface.frag.
enum Unit { PatternUnit, SceneryShadowUnit, MovingShadowUnit, VolumeUnit };
constexpr std::size_t mostBlobs = 8, mostLamps = 4;
// Offsets from the eye are divided by this to fit Word's -1 to 1, in steps of 512 / 32767, about
// 1/64 unit. FindSpots drops what is farther, so no offset is clamped.
constexpr float spotRange = 512;

// Copied byte for byte into a uniform buffer, so the order and sizes of the members must match the
// shader's block.
struct LightingBlock {
    Mat4 sceneryShadowMatrix, movingShadowMatrix;
    Color volumeOrigin, volumeScale;
};

std::uint32_t Word(Color color) { return std::bit_cast<std::uint32_t>(color.Bytes()); }

/// Two numbers from -1 to 1.
std::uint32_t Word(float low, float high) {
    const auto half = [](float value) { return static_cast<std::int16_t>(std::lround(Clamp(value, -1, 1) * 32767)); };
    return std::bit_cast<std::uint32_t>(std::array{half(low), half(high)});
}

/// The size goes as the least size over it, which the shader multiplies by where it would divide by the size.
std::array<std::uint32_t, 3> SpotWords(Vec3 fromEye, float size, std::uint32_t look) {
    constexpr float leastSize = 0.05f;
    const Vec3 at = fromEye / spotRange;
    return {Word(at.x, at.z), Word(at.y, leastSize / std::max(size, leastSize)), look};
}

std::string DefinesOf(const Material& material, bool movingShadows) {
    std::string defines = material.unlit ? "UNLIT" : movingShadows ? "MOVING_SHADOWS" : "";
    if (material.picture) return defines + " PICTURE";
    if (material.pattern != Pattern::None) defines += " PATTERN";
    if (material.pattern == Pattern::Water) defines += " WATER";
    return defines;
}

/// The triangles in view beyond which distant things are coarsened further.
std::size_t TriangleBudget() {
    // Asked once, on the first call, which needs a current GL context. Mesa's software renderers,
    // llvmpipe and softpipe, have "pipe" in their names.
    static const bool inSoftware = [] {
        const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        return name.find("pipe") != name.npos || name.find("Software") != name.npos;
    }();
    return inSoftware ? 100'000 : 1'500'000;
}

} // namespace

void SurfacePass::Begin(const SceneView& seen, std::span<const DrawItem> items, const Lighting& lighting) {
    view = seen;
    movingShadows = lighting.movingShadows != nullptr;
    Enlist(items);
    BindLighting(lighting);
    FindSpots(lighting);
}

void SurfacePass::Enlist(std::span<const DrawItem> items) {
    constexpr float mostThrift = 4;
    constexpr float thriftFrom = 20, thriftFullAt = 90; // world units; the player's own figure stays round
    const Frustum frustum(view);
    std::vector<std::pair<const DrawItem*, float>> inView;
    for (const DrawItem& item : items)
        if (frustum.Sees(item.bounds)) inView.emplace_back(&item, item.DistanceFrom(view.position));

    // Surfaces may stray by a pixel, and by more while there are too many triangles.
    const float pixel = view.PixelSize(1);
    float thrift = 1;
    // Holds thrift by reference, so the count below and the final choice of levels see its latest
    // value. With thrift 2 an item at 55 units, halfway from 20 to 90, may stray by 1.5 pixels.
    const auto errorAt = [&](float distance) {
        return distance * pixel * Lerp(1, thrift, InverseLerp(thriftFrom, thriftFullAt, distance));
    };
    const auto triangles = [&] {
        std::size_t sum = 0;
        for (const auto& [item, distance] : inView) sum += item->mesh->TriangleCount(item->LevelFor(errorAt(distance)));
        return sum;
    };
    while (thrift < mostThrift && triangles() > TriangleBudget()) thrift *= 1.1f;

    for (const auto& [item, distance] : inView) {
        const float radius = item->Radius();
        // Skips what is less than a pixel across: with a pixel of 0.001 at distance 1, an item 100
        // units away needs a radius of 0.05.
        if (radius < distance * pixel / 2 || distance > view.farClip) continue;
        if (item->material->blend == Blend::Opaque) {
            // Near things first spare the pixels behind them; bands of distance leave room for instancing.
            opaque.Add(*item, errorAt(distance), std::floor(std::log2(distance + radius / 2 + 16) * 3));
        } else if (item->material->color.a > 0) {
            // Negated so that the farthest comes first, as blending needs. The radius counts as
            // extra distance: at 10 units a radius of 5 gives -15 and goes before a radius of 1
            // with -11.
            transparent.Add(*item, errorAt(distance), -Distance(view.position, item->bounds.Center()) - radius);
        }
    }
}

void SurfacePass::DrawOpaque() { Draw(opaque); }

void SurfacePass::DrawTransparent() { Draw(transparent); }

void SurfacePass::Draw(DrawList& list) {
    const Material* inUse = nullptr;
    Shader* shader = nullptr;
    list.Draw([&](const Material& material, const Bounds& bounds) {
        // The exchange stores the new material and yields the old, so the setup runs only on a
        // change. The first draw differs from null, hence shader is set before it is used.
        if (std::exchange(inUse, &material) != &material) shader = &UseMaterial(material);
        if (material.unlit) return;
        SetSpots(*shader, "blobs", "blobCount", blobs, mostBlobs, bounds);
        SetSpots(*shader, "lamps", "lampCount", lamps, mostLamps, bounds);
    });
}

void SurfacePass::BindLighting(const Lighting& lighting) {
    const ShadowMap& still = lighting.scenery.Shadows();
    // With moving shadows off the scenery's map fills both slots, so the second matrix and texture
    // are still valid.
    const ShadowMap& moving = lighting.movingShadows ? *lighting.movingShadows : still;
    const LightVolume& volume = lighting.scenery.Volume();
    const LightingBlock block{still.Lookup(), moving.Lookup(), Packed(volume.origin, volume.cellSize),
                              Packed(Unscale(Vec3::one, volume.Size()), still.TexelSize())};
    // This also binds the buffer to the plain GL_UNIFORM_BUFFER target, which glBufferData writes
    // to.
    glBindBufferBase(GL_UNIFORM_BUFFER, Shader::Lighting, lightingBuffer.Name());
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
    still.Depths().Bind(SceneryShadowUnit);
    moving.Depths().Bind(MovingShadowUnit);
    lighting.scenery.BindVolume(VolumeUnit);
}

void SurfacePass::FindSpots(const Lighting& lighting) {
    // A blob of radius 1 has size 1.3 and shows up to 58.5 units away; a lamp with range 12 would
    // get 540, so spotRange cuts it at 512.
    constexpr float farthest = 45; // times its size; every spot costs all the pixels of whatever it touches
    const Frustum frustum(view);
    const auto add = [&](std::vector<Spot>& spots, Vec3 at, float size, const Bounds& reach, std::uint32_t look) {
        if (!frustum.Sees(reach) || Distance(at, view.position) >= std::min(size * farthest, spotRange)) return;
        spots.push_back({reach, SpotWords(at - view.position, size, look)});
    };
    lamps.clear();
    for (const Light* lamp : lighting.lamps) {
        const Vec3 at = lamp->object.Position(), range = Vec3::one * lamp->range;
        if (lamp->intensity <= 0) continue;
        // A quarter of the intensity, so that up to 4 fits in a byte per channel.
        add(lamps, at, lamp->range, {at - range, at + range}, Word(lamp->color * (lamp->intensity / 4)));
    }
    blobs.clear();
    const float strength = movingShadows ? 0.45f : 1;
    for (const BlobShadow* blob : lighting.blobs) {
        const float spread = blob->radius * 1.3f; // it is half as dark at its radius
        const Vec3 at = blob->object.Position();
        // The box reaches down from the object but just 0.25 above it, so that the blob falls on
        // what is below.
        add(blobs, at, spread, {at - Vec3{spread, blob->reach, spread}, at + Vec3{spread, 0.25f, spread}},
            Word(1 / blob->reach, blob->darkness * strength));
    }
    // SetSpots takes spots in this order until its slots run out, so those left over are the
    // farthest from the camera.
    for (auto* spots : {&lamps, &blobs})
        std::ranges::sort(*spots, {}, [&](const Spot& spot) { return Distance(view.position, spot.reach.Center()); });
}

void SurfacePass::SetSpots(Shader& shader, std::string_view array, std::string_view count, std::span<const Spot> spots,
                           std::size_t most, const Bounds& bounds) {
    std::array<std::uint32_t, 3 * std::max(mostBlobs, mostLamps)> words;
    std::ranges::copy(SpotWords({}, 1, 0), words.begin()); // the array is never sent empty
    // Counts words, three to a spot, so 4 lamps stop at 12 and 8 blobs at 24, the whole of the
    // array.
    std::size_t used = 0;
    for (const Spot& spot : spots) {
        if (used == 3 * most) break;
        if (!spot.reach.Overlaps(bounds)) continue;
        for (const std::uint32_t word : spot.words) words[used++] = word;
    }
    shader.Set(count, static_cast<int>(used));
    shader.Set(array, std::span(words).first(std::max<std::size_t>(used, 3)));
}

// Chooses as UseMaterial does, with the same options; the two must change together, or the tile
// made ahead is not the one asked for.
void SurfacePass::Foresee(const Material& material) {
    if (material.picture)
        Texture::MakeAhead(material.picture);
    else if (material.pattern != Pattern::None)
        Texture::MakeAhead(PatternTile(material.pattern), patternTexture);
}

Shader& SurfacePass::UseMaterial(const Material& material) const {
    if (material.picture)
        Texture::Of(material.picture).Bind(PatternUnit);
    else if (material.pattern != Pattern::None)
        Texture::Of(PatternTile(material.pattern), patternTexture).Bind(PatternUnit);
    const bool solid = material.blend == Blend::Opaque;
    DrawState{material.blend, true, solid, material.doubleSided ? DrawState::Cull::None : DrawState::Cull::Back}
        .Apply();

    Shader& shader = Shader::Use("surface", DefinesOf(material, movingShadows));
    shader.Set("sceneryShadow", SceneryShadowUnit);
    shader.Set("movingShadow", MovingShadowUnit);
    shader.Set("volume", VolumeUnit);

    const Climate& climate = view.climate;
    const Vec3 toSun = climate.toSun.Normalized();
    shader.Set("sunColor", Word(climate.sunColor.WithAlpha(DrawState::markingGlow)));
    shader.Set("skyLight", Word(climate.skyLight));
    shader.Set("groundLight", Word(climate.groundLight));
    shader.Set("sunXy", Word(toSun.x, toSun.y));
    shader.Set("sunZ", Word(toSun.z, 0));
    // Additive surfaces fade to black, which adds nothing, where fog colour would brighten what is
    // behind them. The alpha is 1 for opaque materials and 0 for others.
    shader.Set("haze", Word((material.blend == Blend::Additive ? Color::black : climate.fogColor).WithAlpha(solid)));

    const Vec2 offset = material.textureOffset + material.scroll * Time::Now();
    const Color emission = material.emission;
    shader.Set("tint", material.color);
    shader.Set("mapping", Color{offset.x, offset.y, 1 / material.patternSize});
    // Wrapped, as Word would clamp an offset that scrolling has carried past 1: 7.25 becomes 0.25.
    shader.Set("patternOffset", Word(Repeat(offset.x, 1), Repeat(offset.y, 1)));
    shader.Set("wobble", Vec2{material.wobbleScale, material.wobbleSpeed});
    shader.Set("emission", Word(emission.WithAlpha(std::max({emission.r, emission.g, emission.b}))));
    shader.Set("patternColor", Word(material.patternColor.WithAlpha(material.relief / 4)));
    shader.Set("rimAndGloss", Word((climate.rimColor * (material.rim / 2)).WithAlpha(material.gloss)));
    return shader;
}

} // namespace tolvenar
