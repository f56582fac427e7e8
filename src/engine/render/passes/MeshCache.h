#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/passes/DrawList.h"
#include "engine/render/scenery/Simplifier.h"

#include <memory>
#include <span>
#include <unordered_map>

namespace tolvenar {

/// The drawable twin of every mesh that has been shown and still exists.
class MeshCache {
public:
    /// Coarser levels take longer to make than one picture takes to draw without them.
    enum class Detail { Levels, FullOnly };

    explicit MeshCache(Detail detail) : detail(detail) {}

    /// Starts making the twins of these renderers' new meshes on other cores, for a scene that is being built; the
    /// first frame that shows them then only hands them over. What static scenery will merge is left to it.
    void Foresee(std::span<const MeshRenderer* const> renderers);
    void UploadNew(std::span<const MeshRenderer* const> renderers);
    /// Those renderers that have something to draw, where they are now.
    std::vector<DrawItem> ItemsOf(std::span<const MeshRenderer* const> renderers);

private:
    /// What a twin is made of, before it goes to the rasteriser.
    struct Parts {
        std::vector<GpuVertex> vertices;
        std::vector<DetailLevel> levels;
    };
    struct Batch;
    struct Foreseen {
        SharedMesh source;
        std::shared_ptr<Batch> batch;
        std::size_t index = 0; // in the batch
    };
    struct Twin {
        SharedMesh source; // held, so that no other mesh takes its address
        std::unique_ptr<GpuMesh> mesh;
    };

    static Parts PartsOf(const Mesh& mesh, Detail detail);

    Detail detail;
    std::unordered_map<const Mesh*, Foreseen> foreseen;
    std::unordered_map<const Mesh*, Twin> twins;
};

} // namespace tolvenar
