#include "engine/render/passes/MeshCache.h"

#include "engine/core/Parallel.h"

namespace tolvenar {

std::vector<DrawItem> MeshCache::ItemsOf(std::span<const MeshRenderer* const> renderers) {
    UploadNew(renderers);
    std::vector<DrawItem> items;
    items.reserve(renderers.size());
    for (const MeshRenderer* renderer : renderers) {
        if (!renderer->mesh || renderer->mesh->indices.empty()) continue;
        const GpuMesh& mesh = *twins.at(renderer->mesh.get()).mesh;
        const Pose& pose = renderer->object.WorldPose();
        const Bounds bounds = pose.ToWorld(mesh.GetBounds());
        if (bounds.IsEmpty() || !bounds.Size().IsFinite() || pose.LargestScale() == 0) continue;
        items.push_back({&mesh, renderer->GetMaterial().get(), pose, bounds, renderer->CastsShadow()});
    }
    return items;
}

void MeshCache::UploadNew(std::span<const MeshRenderer* const> renderers) {
    std::vector<const Mesh*> fresh;
    for (const MeshRenderer* renderer : renderers) {
        const Mesh* mesh = renderer->mesh.get();
        if (!mesh || twins.contains(mesh)) continue;
        twins[mesh].source = renderer->mesh;
        fresh.push_back(mesh);
    }
    if (fresh.empty()) return;
    std::erase_if(twins, [](const auto& twin) { return twin.second.source.use_count() == 1; });

    std::vector<std::vector<DetailLevel>> levels(fresh.size());
    if (detail == Detail::Levels)
        InParallel(fresh.size(), [&](std::size_t i) { levels[i] = DetailLevels(*fresh[i]); });
    else
        for (std::size_t i = 0; i < fresh.size(); ++i) levels[i] = {{0, fresh[i]->indices}};
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        std::vector<GpuVertex> vertices;
        for (const Vertex& vertex : fresh[i]->vertices) vertices.push_back(GpuVertex::Of(vertex));
        twins.at(fresh[i]).mesh = std::make_unique<GpuMesh>(vertices, levels[i]);
    }
}

} // namespace tolvenar
