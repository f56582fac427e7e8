#pragma once

#include "engine/render/SceneView.h"
#include "engine/render/StaticScenery.h"
#include "engine/render/passes/ShadowMap.h"
#include "engine/render/scenery/LightVolume.h"

#include <deque>

namespace tolvenar {

/// A scene's static scenery, merged, with its sun shadows and its light volume. Without scenery all is evenly lit.
class BakedScenery {
public:
    explicit BakedScenery(std::span<StaticScenery* const> roots);

    /// Whether it was made from just these, as they are now.
    bool Shows(std::span<StaticScenery* const> roots) const;
    /// Casts the shadows, and again when the sun has moved.
    void FollowSun(Vec3 toSun);

    void AddItems(std::vector<DrawItem>& items, LayerMask layers) const;
    const ShadowMap& Shadows() const { return shadows; }
    /// Without its texels, which are in the texture.
    const LightVolume& Volume() const { return volume; }
    void BindVolume(int unit) const;

private:
    struct Chunk {
        GpuMesh mesh;
        SharedMaterial material;
        Layer layer;
        bool castsShadow;
    };

    void UploadVolume();

    std::vector<int> versions;
    std::deque<Chunk> chunks;
    Bounds area;
    Vec3 sun;
    ShadowMap shadows;
    LightVolume volume;
    GpuObject volumeTexture{GpuObject::Kind::Texture};
};

} // namespace tolvenar
