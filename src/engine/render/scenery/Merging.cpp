/*
 * Combines the many meshes of static scenery into fewer large ones, grouped by ground cell,
 * material, layer and shadow casting, each with a row of detail levels. Merger.Add cuts big meshes
 * into pieces by cell, and Place notes where each mesh or piece stands, sharing one Source among
 * the placements of the same mesh. Finish then simplifies the sources in parallel and, once they
 * are done, fills the merged meshes from them. The renderers' meshes must last until then, as
 * sources only point at them.
 */
#include "engine/render/scenery/Merging.h"

#include "engine/core/Parallel.h"

#include <deque>

namespace tolvenar {
namespace {

constexpr float cellSize = 40;                // world units
constexpr std::size_t worthCutting = 3 * 500; // indices
// Must rise from 0, as Append stops at the first level a part is too small for.
constexpr std::array levelErrors{0.f, 0.03f, 0.06f, 0.12f, 0.18f, 0.26f, 0.38f, 0.55f, 0.8f, 1.2f, 1.8f};
/// A part is left out of a level whose error comes to this share of its size.
constexpr float vanishingShare = 0.3f;

using Cell = std::array<int, 2>;

// Floor, not a plain cast, so that -10 lands in cell -1 and 10 in cell 0.
Cell CellOf(Vec3 point) {
    return {static_cast<int>(std::floor(point.x / cellSize)), static_cast<int>(std::floor(point.z / cellSize))};
}

/// A mesh, or a piece cut from one, shared by all its placements.
struct Source {
    const Mesh* mesh;
    Borders borders;
    Bounds bounds = mesh->GetBounds();
    std::vector<DetailLevel> levels;
};

struct Placement {
    const Source* source;
    Pose pose;
};

std::vector<Mesh> CutIntoCells(const Mesh& mesh, const Pose& pose) {
    std::map<Cell, std::vector<std::uint32_t>> cells;
    for (auto corner = mesh.indices.begin(); corner != mesh.indices.end(); corner += 3) {
        const auto at = [&](int k) { return mesh.vertices[corner[k]].position; };
        // A triangle goes whole to the cell of its centre, so pieces may reach over the cell's
        // edge. The cell is judged in the world, but the vertices stay in the mesh's own space.
        auto& indices = cells[CellOf(pose.ToWorld((at(0) + at(1) + at(2)) / 3))];
        indices.insert(indices.end(), corner, corner + 3);
    }
    std::vector<Mesh> pieces;
    for (const auto& [cell, indices] : cells) {
        Mesh& piece = pieces.emplace_back();
        std::unordered_map<std::uint32_t, std::uint32_t> renumbered;
        for (const std::uint32_t index : indices) {
            const auto [entry, isNew] = renumbered.try_emplace(index, piece.vertices.size());
            if (isNew) piece.vertices.push_back(mesh.vertices[index]);
            piece.indices.push_back(entry->second);
        }
    }
    return pieces;
}

void Append(MergedMesh& merged, const Placement& placement) {
    const auto& [source, pose] = placement;
    const auto first = static_cast<std::uint32_t>(merged.vertices.size());
    for (const Vertex& vertex : source->mesh->vertices) merged.vertices.push_back(GpuVertex::Of(vertex, pose));
    const float size = (source->bounds.Size() * pose.scale).Length();
    // A mirroring pose turns triangles inside out; taking the corners as 0, 2, 1 turns them back.
    const int flip = pose.Mirrors();
    for (DetailLevel& level : merged.levels) {
        // A free part of size 2 is gone from levels with an error above 0.6, so from 0.8 on.
        // Pinned pieces stay, or a large mesh would get holes. The break relies on rising errors.
        if (source->borders == Borders::Free && level.error > size * vanishingShare) break;
        // The source's levels are in its own units: an error of 0.12 at scale 2 allows 0.06.
        const auto& indices = source->levels[LevelWithin(source->levels, level.error / pose.LargestScale())].indices;
        for (std::size_t i = 0; i < indices.size(); i += 3)
            for (const int k : {0, 1 + flip, 2 - flip}) level.indices.push_back(first + indices[i + k]);
    }
}

/// A level that saves little is not worth its memory.
void DropNeedlessLevels(std::vector<DetailLevel>& levels) {
    // Each level is held against the last one kept: after 1000 indices 950 is dropped and 890
    // stays.
    const auto alike = [](const DetailLevel& kept, const DetailLevel& next) {
        return next.indices.size() * 10 >= kept.indices.size() * 9;
    };
    levels.erase(std::unique(levels.begin(), levels.end(), alike), levels.end());
}

void Fill(MergedMesh& merged, std::span<const Placement> placements) {
    std::size_t vertexCount = 0;
    for (const Placement& placement : placements) vertexCount += placement.source->mesh->vertices.size();
    merged.vertices.reserve(vertexCount);
    for (const float error : levelErrors) merged.levels.push_back({error});
    for (const Placement& placement : placements) Append(merged, placement);
    DropNeedlessLevels(merged.levels);
}

class Merger {
public:
    void Add(const MeshRenderer& renderer) {
        const Mesh* mesh = renderer.mesh.get();
        const Pose& pose = renderer.object.WorldPose();
        // A scale of 0 shows nothing and would have Append divide by it.
        if (mesh->indices.empty() || pose.LargestScale() == 0) return;
        const Vec3 size = pose.ToWorld(mesh->GetBounds()).Size();
        if (mesh->indices.size() < worthCutting || std::max(size.x, size.z) < 2 * cellSize) {
            Place(renderer, mesh, Borders::Free);
            return;
        }
        for (Mesh& piece : CutIntoCells(*mesh, pose))
            Place(renderer, &pieces.emplace_back(std::move(piece)), Borders::Pinned);
    }

    std::vector<MergedMesh> Finish() {
        // Fill reads the levels of the sources, so these must be ready first. Each task writes
        // just its own element, hence no locks.
        InParallel(sources.size(),
                   [&](std::size_t i) { sources[i].levels = DetailLevels(*sources[i].mesh, sources[i].borders); });
        InParallel(merged.size(), [&](std::size_t i) { Fill(merged[i], placements[i]); });
        return std::move(merged);
    }

private:
    void Place(const MeshRenderer& renderer, const Mesh* mesh, Borders borders) {
        const Source*& source = sourceOf[mesh];
        if (!source) source = &sources.emplace_back(mesh, borders);
        const Pose& pose = renderer.object.WorldPose();
        const Bounds bounds = pose.ToWorld(source->bounds);
        // The groups compare materials by address, which works because equal ones have been made
        // one here.
        const SharedMaterial material = Canonical(renderer.GetMaterial());
        const Layer layer = renderer.object.GetLayer();
        // Something vast would make its small neighbours count as near and in view from everywhere.
        const bool vast = bounds.Size().Length() > 3 * cellSize;
        // The size is the index a new mesh is about to get, so merged and placements must grow
        // together.
        const auto [group, isNew] = groups.try_emplace(
            {CellOf(bounds.Center()), vast, material.get(), layer.index, renderer.CastsShadow()}, merged.size());
        if (isNew) {
            merged.push_back({material, layer, renderer.CastsShadow()});
            placements.emplace_back();
        }
        placements[group->second].push_back({source, pose});
    }

    /// One copy stands for all materials that are equal.
    SharedMaterial Canonical(const SharedMaterial& material) {
        for (const SharedMaterial& known : materials)
            if (*known == *material) return known;
        return materials.emplace_back(Share(*material));
    }

    // Deques, because sources point at pieces and placements at sources: adding at the end leaves
    // the elements in place, where a growing vector would move them.
    std::deque<Mesh> pieces;
    std::deque<Source> sources;
    std::unordered_map<const Mesh*, const Source*> sourceOf;
    std::vector<SharedMaterial> materials;
    std::map<std::tuple<Cell, bool, const Material*, int, bool>, std::size_t> groups;
    std::vector<MergedMesh> merged;
    std::vector<std::vector<Placement>> placements; // of each merged mesh
};

} // namespace

std::vector<MergedMesh> MergeScenery(std::span<const MeshRenderer* const> renderers) {
    Merger merger;
    for (const MeshRenderer* renderer : renderers) merger.Add(*renderer);
    return merger.Finish();
}

} // namespace tolvenar
