/*
 * Turns static scenery into merged meshes with a baked light volume and a sun shadow map. The
 * constructor does the costly work in order: claim the parts, merge them, find the area worth
 * baking, bake the light, hand the meshes to the GPU and upload the volume. The shadow map is
 * drawn later, by FollowSun, from the same chunks that AddItems lists for drawing.
 */
#include "engine/render/scenery/BakedScenery.h"

#include "engine/render/Renderer.h"

#include <epoxy/gl.h>

namespace tolvenar {
namespace {

constexpr int shadowResolution = 2048;
/// Shadows and lamps are baked only here, so that distant mountains do not blur those of the playing field.
constexpr Bounds bakedRegion{{-240, -40, -240}, {240, 160, 240}};

} // namespace

BakedScenery::BakedScenery(std::span<StaticScenery* const> roots) : shadows(roots.empty() ? 1 : shadowResolution) {
    if (!roots.empty()) ++Renderer::bakes;
    StaticScenery::Parts all;
    for (StaticScenery* root : roots) {
        const StaticScenery::Parts parts = root->Claim();
        all.meshes.insert(all.meshes.end(), parts.meshes.begin(), parts.meshes.end());
        all.lamps.insert(all.lamps.end(), parts.lamps.begin(), parts.lamps.end());
        versions.push_back(root->Version());
    }
    std::vector<MergedMesh> merged = MergeScenery(all.meshes);
    for (const MergedMesh& mesh : merged) {
        if (!mesh.castsShadow) continue;
        Bounds bounds;
        for (const GpuVertex& vertex : mesh.vertices) bounds.Include(vertex.position);
        // Clamped into the region, so a mountain reaching to x = 1000 widens the area only to 240.
        for (const Vec3 corner : {bounds.min, bounds.max}) area.Include(bakedRegion.Nearest(corner));
    }
    for (const Light* lamp : all.lamps)
        for (const float side : {-lamp->range, lamp->range})
            area.Include(bakedRegion.Nearest(lamp->object.Position() + Vec3{side, 0, side}));
    // Without casters or lamps the volume stays a single, fully open cell.
    if (!area.IsEmpty()) volume = LightVolume::Bake(area, merged, all.lamps);
    // Baked first, so that each merged mesh can go as soon as the drawing has its own copy: loading needs the most
    // memory here.
    for (MergedMesh& mesh : merged) {
        chunks.emplace_back(GpuMesh(mesh.vertices, mesh.levels), mesh.material, mesh.layer, mesh.castsShadow);
        mesh = {};
    }
    UploadVolume();
}

bool BakedScenery::Shows(std::span<StaticScenery* const> roots) const {
    // Number and order count as well as the versions.
    return std::ranges::equal(roots, versions, {}, &StaticScenery::Version);
}

void BakedScenery::FollowSun(Vec3 toSun) {
    if (std::exchange(sun, toSun) == toSun || area.IsEmpty()) return;
    std::vector<DrawItem> items;
    AddItems(items, LayerMask::All());
    shadows.Draw(items, area, toSun);
}

void BakedScenery::AddItems(std::vector<DrawItem>& items, LayerMask layers) const {
    for (const Chunk& chunk : chunks) {
        if (!layers.Has(chunk.layer)) continue;
        // The empty pose is right because merging has put the vertices in world space. The
        // pointers lead into the chunks, so the items must not outlive this object.
        items.push_back({&chunk.mesh, chunk.material.get(), {}, chunk.mesh.GetBounds(), chunk.castsShadow});
    }
}

void BakedScenery::BindVolume(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_3D, volumeTexture.Name());
}

void BakedScenery::UploadVolume() {
    constexpr int layersAtOnce = 8;
    BindVolume(0);
    glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA8, volume.width, volume.height, volume.depth, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    // A depth of 20 goes up as 8, 8 and 4 layers, so only a few are held as texels at once.
    for (int z = 0; z < volume.depth; z += layersAtOnce) {
        const int count = std::min(layersAtOnce, volume.depth - z);
        glTexSubImage3D(GL_TEXTURE_3D, 0, 0, 0, z, volume.width, volume.height, count, GL_RGBA, GL_UNSIGNED_BYTE,
                        volume.Layers(z, count).data());
    }
    // The default filter needs mipmaps; without them the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
        glTexParameteri(GL_TEXTURE_3D, axis, GL_CLAMP_TO_EDGE);
    // Only after the last upload, as Layers reads what this drops.
    volume.LetTexelsGo();
}

} // namespace tolvenar
