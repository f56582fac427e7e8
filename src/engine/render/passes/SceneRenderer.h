#pragma once

#include "engine/render/Outline.h"
#include "engine/render/passes/MeshCache.h"
#include "engine/render/passes/SurfacePass.h"

namespace tolvenar {

/// The components that make up a picture.
struct Stage {
    std::vector<StaticScenery*> scenery;
    std::vector<const MeshRenderer*> meshes;
    std::vector<const Light*> lamps;
    std::vector<const BlobShadow*> blobs;
    std::vector<const Outline*> outlines;
    bool movingShadows = false;

    /// All that is live on those layers.
    static Stage OfScene(LayerMask layers);
    /// One model alone, live or not.
    static Stage OfModel(SceneObject& model);
};

/// Draws a stage as a view sees it: shadows, opaque meshes, outlines, the sky in the pixels that are left, and
/// transparent meshes.
class SceneRenderer {
public:
    explicit SceneRenderer(MeshCache::Detail detail = MeshCache::Detail::Levels) : meshes(detail) {}

    /// Merges and bakes these, unless that is done.
    void Bake(std::span<StaticScenery* const> roots);
    /// Gets a model's meshes ready to be drawn, the hidden ones too.
    void Prepare(SceneObject& model);
    /// Starts making the meshes, pictures and pattern tiles of these, and the cloud tile of a sky in this climate, on
    /// other cores, for the first frame that shows them.
    void Foresee(std::span<const MeshRenderer* const> renderers, const Climate& climate);
    /// Into a target of the view's size, or with none into the window.
    void Draw(const SceneView& view, Stage stage, const RenderTarget* target);
    /// Draws the moving shadows that the next `Draw` of this view in this frame will use, ahead of it. Nothing drawn
    /// before them reads them, so the rasteriser may still be finishing the last frame.
    void DrawShadowsAhead(const SceneView& view, Stage stage);

private:
    /// Which view in which frame the moving shadows were drawn ahead for.
    struct ShadowSight {
        std::int64_t frame = -1;
        Pose camera;
        LayerMask layers;

        static ShadowSight Of(const SceneView& view);
        bool operator==(const ShadowSight&) const = default;
    };

    void BindView(const SceneView& view);
    void DrawMovingShadows(const SceneView& view, std::span<const DrawItem> items);
    void DrawOutline(const SceneView& view, const Outline& outline);

    MeshCache meshes;
    std::optional<BakedScenery> scenery;
    std::optional<ShadowMap> movingShadows;
    ShadowSight shadowsAhead;
    SurfacePass surfaces;
    DrawList hulls;
    GpuObject viewBuffer{GpuObject::Kind::Buffer};
};

} // namespace tolvenar
