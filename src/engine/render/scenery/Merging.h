#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GpuMesh.h"

#include <span>

namespace tolvenar {

/// All the scenery in one neighbourhood that looks and behaves alike, in world coordinates.
struct MergedMesh {
    SharedMaterial material;
    Layer layer;
    bool castsShadow;
    std::vector<GpuVertex> vertices;
    std::vector<DetailLevel> levels;
};

/// Large meshes are cut up first, so that what is far away or out of view can be drawn coarsely or not at all.
std::vector<MergedMesh> MergeScenery(std::span<const MeshRenderer* const> renderers);

} // namespace tolvenar
