#pragma once

#include "engine/render/Light.h"
#include "engine/render/SceneView.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/scenery/BakedScenery.h"

namespace tolvenar {

/// What lights the meshes of one view.
struct Lighting {
    const BakedScenery& scenery;
    const ShadowMap* movingShadows; // null when they are off
    std::vector<const Light*> lamps;
    std::vector<const BlobShadow*> blobs;
};

/// Shades meshes by their materials.
class SurfacePass {
public:
    /// Sorts out what is in view. The items must last until both halves are drawn.
    void Begin(const SceneView& seen, std::span<const DrawItem> items, const Lighting& lighting);
    void DrawOpaque();
    void DrawTransparent();
    /// Has the material's picture or pattern tile made on another core, for a frame soon to come that shows it.
    static void Foresee(const Material& material);

private:
    /// A lamp or a blob shadow, as surface.frag takes it.
    struct Spot {
        Bounds reach;
        std::array<std::uint32_t, 3> words;
    };

    void Enlist(std::span<const DrawItem> items);
    void Draw(DrawList& list);
    void BindLighting(const Lighting& lighting);
    void FindSpots(const Lighting& lighting);
    Shader& UseMaterial(const Material& material) const;
    static void SetSpots(Shader& shader, std::string_view array, std::string_view count, std::span<const Spot> spots,
                         std::size_t most, const Bounds& bounds);

    SceneView view;
    DrawList opaque, transparent;
    GpuObject lightingBuffer{GpuObject::Kind::Buffer};
    std::vector<Spot> lamps, blobs; // nearest to the camera first
    bool movingShadows = false;
};

} // namespace tolvenar
