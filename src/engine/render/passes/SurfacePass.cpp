#include "engine/render/passes/SurfacePass.h"

#include "engine/render/gl/DrawState.h"
#include "engine/render/passes/Patterns.h"

#include <epoxy/gl.h>

namespace tolvenar {
namespace {

// These mirror surface.frag.
enum Unit { PatternUnit, SceneryShadowUnit, MovingShadowUnit, VolumeUnit };
constexpr std::size_t mostBlobs = 8, mostLamps = 4;

struct LightingBlock {
    Mat4 sceneryShadowMatrix, movingShadowMatrix;
    Color toSun, sunColor, skyLight, groundLight, rimColor, volumeOrigin, volumeScale;
};

std::string DefinesOf(const Material& material, bool movingShadows) {
    std::string defines = material.unlit ? "UNLIT" : movingShadows ? "MOVING_SHADOWS" : "";
    if (material.picture) return defines + " PICTURE";
    if (material.pattern != Pattern::None) defines += " PATTERN";
    if (material.pattern == Pattern::Water) defines += " WATER";
    return defines;
}

float GlowOf(const Material& material) {
    return Clamp01(std::max({material.emission.r, material.emission.g, material.emission.b}));
}

} // namespace

float TolerableError(const SceneView& view, float distance) {
    constexpr float pixels = 0.7f;
    return distance * pixels * 2 * view.Spread().y / static_cast<float>(view.height);
}

void SurfacePass::Begin(const SceneView& view, std::span<const DrawItem> items, const Lighting& lighting) {
    const float errorPerUnit = TolerableError(view, 1);
    for (const DrawItem& item : items) {
        const float radius = item.Radius();
        if (!view.Sees(item.bounds.Center(), radius)) continue;
        const float distance = item.DistanceFrom(view.position), error = distance * errorPerUnit;
        if (radius < error) continue;
        if (item.material->blend == Blend::Opaque) {
            // Near things first spare the pixels behind them; bands of distance leave room for instancing.
            opaque.Add(item, error, std::floor(std::log2(distance + radius / 2 + 16) * 1.5f));
        } else if (item.material->color.a > 0) {
            transparent.Add(item, error, -Distance(view.position, item.bounds.Center()) - radius);
        }
    }
    movingShadows = lighting.movingShadows != nullptr;
    BindLighting(view, lighting);
    FindSpots(view, lighting);
}

void SurfacePass::DrawOpaque() { Draw(opaque); }

void SurfacePass::DrawTransparent() { Draw(transparent); }

void SurfacePass::Draw(DrawList& list) {
    const Material* inUse = nullptr;
    Shader* shader = nullptr;
    list.Draw([&](const Material& material, const Bounds& bounds) {
        if (std::exchange(inUse, &material) != &material) shader = &UseMaterial(material);
        if (material.unlit) return;
        SetSpots(*shader, "blobs", "blobCount", blobs, mostBlobs, bounds);
        SetSpots(*shader, "lamps", "lampCount", lamps, mostLamps, bounds);
    });
}

void SurfacePass::BindLighting(const SceneView& view, const Lighting& lighting) {
    const Climate& climate = view.climate;
    const ShadowMap& still = lighting.scenery.Shadows();
    const ShadowMap& moving = lighting.movingShadows ? *lighting.movingShadows : still;
    const LightVolume& volume = lighting.scenery.Volume();
    const LightingBlock block{still.Lookup(),
                              moving.Lookup(),
                              Packed(climate.toSun.Normalized(), DrawState::markingGlow),
                              climate.sunColor,
                              climate.skyLight,
                              climate.groundLight,
                              climate.rimColor,
                              Packed(volume.origin, volume.cellSize),
                              Packed(Unscale(Vec3::one, volume.Size()), still.TexelSize())};
    glBindBufferBase(GL_UNIFORM_BUFFER, Shader::Lighting, lightingBuffer.Name());
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
    still.Depths().Bind(SceneryShadowUnit);
    moving.Depths().Bind(MovingShadowUnit);
    lighting.scenery.BindVolume(VolumeUnit);
}

void SurfacePass::FindSpots(const SceneView& view, const Lighting& lighting) {
    lamps.clear();
    for (const Light* lamp : lighting.lamps) {
        if (lamp->intensity <= 0 || lamp->range <= 0) continue;
        const Vec3 at = lamp->object.Position(), range = Vec3::one * lamp->range;
        lamps.push_back(
            {{at - range, at + range}, {Packed(at, 1 / (lamp->range * lamp->range)), lamp->color * lamp->intensity}});
    }
    blobs.clear();
    const float strength = movingShadows ? 0.45f : 1;
    for (const BlobShadow* blob : lighting.blobs) {
        if (blob->radius <= 0 || blob->reach <= 0) continue;
        const float spread = blob->radius * 1.3f; // it is half as dark at its radius
        const Vec3 at = blob->object.Position();
        blobs.push_back({{at - Vec3{spread, blob->reach, spread}, at + Vec3{spread, 0.25f, spread}},
                         {Packed(at, 1 / (spread * spread)), Color{blob->darkness * strength, 1 / blob->reach}}});
    }
    for (auto* spots : {&lamps, &blobs}) {
        std::erase_if(
            *spots, [&](const Spot& spot) { return !view.Sees(spot.reach.Center(), spot.reach.Size().Length() / 2); });
        std::ranges::sort(*spots, {}, [&](const Spot& spot) { return Distance(view.position, spot.reach.Center()); });
    }
}

void SurfacePass::SetSpots(Shader& shader, std::string_view array, std::string_view count, std::span<const Spot> spots,
                           std::size_t most, const Bounds& bounds) {
    std::array<Color, 2 * std::max(mostBlobs, mostLamps)> values;
    std::size_t found = 0;
    for (const Spot& spot : spots) {
        if (found == most) break;
        if (spot.reach.Overlaps(bounds)) std::ranges::copy(spot.values, &values[2 * found++]);
    }
    shader.Set(count, static_cast<int>(found));
    shader.Set(array, std::span(values).first(2 * found));
}

Shader& SurfacePass::UseMaterial(const Material& material) const {
    if (material.picture) {
        Texture::Of(material.picture).Bind(PatternUnit);
    } else if (material.pattern != Pattern::None) {
        Texture::Tiling(PatternTile(material.pattern)).Bind(PatternUnit);
    }
    const bool solid = material.blend == Blend::Opaque;
    DrawState{material.blend, true, solid, material.doubleSided ? DrawState::Cull::None : DrawState::Cull::Back}
        .Apply();

    Shader& shader = Shader::Use("surface", DefinesOf(material, movingShadows));
    shader.Set("sceneryShadow", SceneryShadowUnit);
    shader.Set("movingShadow", MovingShadowUnit);
    shader.Set("volume", VolumeUnit);
    const Vec2 offset = material.textureOffset + material.scroll * Time::Now();
    shader.Set("tint", material.color);
    shader.Set("mapping", Color{offset.x, offset.y, 1 / material.patternSize});
    shader.Set("wobble", Vec2{material.wobbleScale, material.wobbleSpeed});
    shader.Set("emission", material.emission.WithAlpha(GlowOf(material)));
    shader.Set("patternColor", material.patternColor.WithAlpha(material.relief));
    shader.Set("finish", Packed({material.gloss, material.rim, solid}, material.blend != Blend::Additive));
    return shader;
}

} // namespace tolvenar
