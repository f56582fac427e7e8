#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/passes/DrawList.h"

#include <span>
#include <unordered_map>

namespace tolvenar {

/// The drawable twin of every mesh that has been shown and still exists.
class MeshCache {
public:
    /// Coarser levels take longer to make than one picture takes to draw without them.
    enum class Detail { Levels, FullOnly };

    explicit MeshCache(Detail detail) : detail(detail) {}

    void UploadNew(std::span<const MeshRenderer* const> renderers);
    /// Those renderers that have something to draw, where they are now.
    std::vector<DrawItem> ItemsOf(std::span<const MeshRenderer* const> renderers);

private:
    struct Twin {
        SharedMesh source; // held, so that no other mesh takes its address
        std::unique_ptr<GpuMesh> mesh;
    };

    Detail detail;
    std::unordered_map<const Mesh*, Twin> twins;
};

} // namespace tolvenar
