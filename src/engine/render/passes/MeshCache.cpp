/*
 * Makes a GPU mesh for each mesh when it is first needed, or prepares its parts ahead in the
 * background. `Foresee` starts one batch for the meshes that are new to it; `UploadNew` takes
 * parts from such batches, makes the others itself and creates the GPU meshes on the calling
 * thread. `ItemsOf` runs `UploadNew` first, so that it finds a twin for every mesh it draws. Both
 * maps are keyed by address and share ownership of the mesh, and an entry can go once the cache is
 * the last owner.
 */
#include "engine/render/passes/MeshCache.h"

#include "engine/core/Parallel.h"
#include "engine/render/StaticScenery.h"

#include <future>

namespace tolvenar {

/// The parts of the meshes that one look ahead found, made together.
struct MeshCache::Batch {
    // The first call waits for the batch and empties the future; later ones go straight to `made`.
    // An index can be taken only once, as its parts are moved out.
    Parts Take(std::size_t index) {
        if (making.valid()) made = making.get();
        return std::move(made[index]);
    }
    // An invalid future means that `Take` has already fetched the result. The wait of zero seconds
    // only asks.
    bool IsMade() const {
        return !making.valid() || making.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    std::future<std::vector<Parts>> making;
    std::vector<Parts> made;
};

MeshCache::Parts MeshCache::PartsOf(const Mesh& mesh, Detail detail) {
    Parts parts;
    parts.vertices.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices) parts.vertices.push_back(GpuVertex::Of(vertex));
    parts.levels = detail == Detail::Levels ? DetailLevels(mesh) : std::vector<DetailLevel>{{0, mesh.indices}};
    return parts;
}

void MeshCache::Foresee(std::span<const MeshRenderer* const> renderers) {
    std::vector<SharedMesh> fresh;
    const auto batch = std::make_shared<Batch>();
    for (const MeshRenderer* renderer : renderers) {
        const Mesh* mesh = renderer->mesh.get();
        if (!mesh || twins.contains(mesh) || foreseen.contains(mesh) || renderer->object.GetInParents<StaticScenery>())
            continue;
        // Entered at once, so that a second renderer with the same mesh is skipped by the test
        // above. The index is the mesh's place in `fresh`, read before it is added.
        foreseen[mesh] = {renderer->mesh, batch, fresh.size()};
        fresh.push_back(renderer->mesh);
    }
    if (fresh.empty()) return;
    batch->making = std::async(std::launch::async, [meshes = std::move(fresh), detail = detail]() mutable {
        YieldToFrames();
        // Let go of once made, so that a mesh that nothing else holds can be dropped.
        const std::vector<SharedMesh> held = std::move(meshes);
        std::vector<Parts> parts(held.size());
        InParallel(held.size(), [&](std::size_t i) { parts[i] = PartsOf(*held[i], detail); });
        return parts;
    });
}

std::vector<DrawItem> MeshCache::ItemsOf(std::span<const MeshRenderer* const> renderers) {
    UploadNew(renderers);
    std::vector<DrawItem> items;
    items.reserve(renderers.size());
    for (const MeshRenderer* renderer : renderers) {
        if (!renderer->mesh || renderer->mesh->indices.empty()) continue;
        const GpuMesh& mesh = *twins.at(renderer->mesh.get()).mesh;
        const Pose& pose = renderer->object.WorldPose();
        const Bounds bounds = pose.ToWorld(mesh.GetBounds());
        // Besides boxes that can't be drawn this drops a scale of 0, by which `DrawItem::LevelFor`
        // would divide.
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
        // The entry exists without its GPU mesh until the last loop below; until then it keeps
        // duplicates out of `fresh`.
        twins[mesh].source = renderer->mesh;
        fresh.push_back(mesh);
    }
    if (fresh.empty()) return;
    std::erase_if(twins, [](const auto& twin) { return twin.second.source.use_count() == 1; });
    // Dropping the last reference to a batch destroys its future, and one from `std::async` blocks
    // there until its work is done. Entries of unfinished batches therefore stay.
    std::erase_if(foreseen, [](const auto& early) {
        return early.second.source.use_count() == 1 && early.second.batch->IsMade();
    });

    std::vector<Parts> parts(fresh.size());
    std::vector<std::size_t> unforeseen;
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        if (const auto early = foreseen.find(fresh[i]); early != foreseen.end()) {
            parts[i] = early->second.batch->Take(early->second.index);
            foreseen.erase(early);
        } else {
            unforeseen.push_back(i);
        }
    }
    InParallel(unforeseen.size(),
               [&](std::size_t i) { parts[unforeseen[i]] = PartsOf(*fresh[unforeseen[i]], detail); });
    for (std::size_t i = 0; i < fresh.size(); ++i)
        twins.at(fresh[i]).mesh = std::make_unique<GpuMesh>(parts[i].vertices, parts[i].levels);
}

} // namespace tolvenar
