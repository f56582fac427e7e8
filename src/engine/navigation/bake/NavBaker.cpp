/*
 * Turns scenery into a navigation mesh in two stages. On a worker thread a Baker voxelises the
 * triangles with Recast and traces polygons. Finish waits for it, builds a mesh without links for
 * LinkFinder to study, shuts out the buried polygons and builds again with the links found. The
 * Baker refers to the scenery and settings in the Work, which has to outlive it. A failed stage
 * throws on the worker, and the error comes out of Finish.
 */
#include "engine/navigation/bake/NavBaker.h"

#include "engine/navigation/bake/LinkFinder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <future>

namespace tolvenar {
namespace {

constexpr float cellHeight = 0.2f;
constexpr float widestCell = 1;
constexpr float mostCellsAcross = 1200; // a larger scene gets coarser cells
constexpr float longestEdge = 40;
constexpr float rimError = 1.2f;                        // cells
constexpr int smallestRegion = 4, mergedRegion = 400;   // cells
constexpr float heightSampling = 4, heightError = 0.3f; // world units
constexpr unsigned short walkableFlag = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded, const char* stage) {
    if (!succeeded) throw std::runtime_error(fmt::format("the navigation bake failed at {}", stage));
}

// Rounds up, but forgives a hundredth of a cell, so that 4 / 0.2 gives 20 even when the division
// comes out slightly above.
int Cells(float length, float cell) { return static_cast<int>(std::ceil(length / cell - 0.01f)); }

class Baker {
public:
    // The cell is half the radius and at most 1, unless the scene is too wide for that: one 2400
    // across gets cells of 2. FindOpenSpace must run first, as the polygons are traced from the
    // space it fills.
    Baker(const NavScenery& scenery, const NavSettings& settings)
        : scenery(scenery),
          settings(settings),
          cell(std::max({std::min(settings.radius / 2, widestCell), scenery.bounds.Size().x / mostCellsAcross,
                         scenery.bounds.Size().z / mostCellsAcross})) {
        FindOpenSpace();
        TracePolygons();
    }

    bool IsEmpty() const { return polygons->npolys == 0; }
    // A polygon without flags fails the include test of Detour's query filter. This shows in the
    // next Build.
    void Exclude(int polygon) { polygons->flags[polygon] = 0; }
    std::unique_ptr<NavMesh> Build(const List<Navigation::Link>& links) const;

private:
    void FindOpenSpace();
    void TracePolygons();
    void SettleOnGround(const NavMesh& mesh) const;

    const NavScenery& scenery;
    const NavSettings& settings;
    const float cell;
    rcContext context{false};
    Owned<rcCompactHeightfield> space{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

void Baker::FindOpenSpace() {
    const Bounds bounds = physics::Grown(scenery.bounds, cell);
    // An agent 4 high with a step of 1 needs 20 cells of headroom and climbs 5.
    const int height = Cells(settings.height, cellHeight), climb = Cells(settings.stepHeight, cellHeight);
    std::vector<unsigned char> areas;
    areas.reserve(scenery.walkable.size());
    // A vector<bool> has no bytes to hand to Recast, hence this copy with one entry for each
    // triangle.
    for (const bool walkable : scenery.walkable) areas.push_back(walkable ? RC_WALKABLE_AREA : RC_NULL_AREA);

    const Owned<rcHeightfield> solid{rcAllocHeightfield(), rcFreeHeightField};
    Require(rcCreateHeightfield(&context, *solid, Cells(bounds.Size().x, cell), Cells(bounds.Size().z, cell),
                                &bounds.min.x, &bounds.max.x, cell, cellHeight) &&
                rcRasterizeTriangles(&context, &scenery.points[0].x, areas.data(), static_cast<int>(areas.size()),
                                     *solid, 1),
            "rasterising");
    // Low obstacles become walkable before the headroom check, which can then still reject those
    // with too little space above.
    rcFilterLowHangingWalkableObstacles(&context, climb, *solid);
    rcFilterWalkableLowHeightSpans(&context, height, *solid);
    // After eroding by the radius, an agent's centre may go anywhere on what remains, so paths can
    // treat it as a point.
    Require(rcBuildCompactHeightfield(&context, height, climb, *solid, *space) &&
                rcErodeWalkableArea(&context, Cells(settings.radius, cell), *space),
            "finding open space");
}

void Baker::TracePolygons() {
    const Owned<rcContourSet> contours{rcAllocContourSet(), rcFreeContourSet};
    Require(rcBuildDistanceField(&context, *space) &&
                rcBuildRegions(&context, *space, 0, smallestRegion, mergedRegion) &&
                rcBuildContours(&context, *space, rimError, Cells(longestEdge, cell), *contours) &&
                rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons) &&
                rcBuildPolyMeshDetail(&context, *polygons, *space, heightSampling, heightError, *heights),
            "tracing polygons");
    std::fill_n(polygons->areas, polygons->npolys, NavMesh::groundArea);
    // Recast leaves the flags at 0, which would keep the polygons out of searches.
    std::fill_n(polygons->flags, polygons->npolys, walkableFlag);
}

std::unique_ptr<NavMesh> Baker::Build(const List<Navigation::Link>& links) const {
    std::vector<Vec3> ends;
    std::vector<unsigned char> directions;
    for (const auto& link : links) {
        // Detour reads six floats for each link, start before end, and one entry from each of the
        // parallel arrays.
        ends.insert(ends.end(), {link.start, link.end});
        directions.push_back(link.twoWay ? DT_OFFMESH_CON_BIDIR : 0);
    }
    const std::vector radii(links.size(), settings.radius);
    const std::vector flags(links.size(), walkableFlag);
    const std::vector areas(links.size(), NavMesh::linkArea);

    const rcPolyMesh& from = *polygons;
    dtNavMeshCreateParams params{.verts = from.verts,
                                 .vertCount = from.nverts,
                                 .polys = from.polys,
                                 .polyFlags = from.flags,
                                 .polyAreas = from.areas,
                                 .polyCount = from.npolys,
                                 .nvp = from.nvp,
                                 .detailMeshes = heights->meshes,
                                 .detailVerts = heights->verts,
                                 .detailVertsCount = heights->nverts,
                                 .detailTris = heights->tris,
                                 .detailTriCount = heights->ntris,
                                 .offMeshConVerts = ends.empty() ? nullptr : &ends[0].x,
                                 .offMeshConRad = radii.data(),
                                 .offMeshConFlags = flags.data(),
                                 .offMeshConAreas = areas.data(),
                                 .offMeshConDir = directions.data(),
                                 .offMeshConCount = links.Count(),
                                 .bmin = {from.bmin[0], from.bmin[1], from.bmin[2]},
                                 .bmax = {from.bmax[0], from.bmax[1], from.bmax[2]},
                                 .walkableHeight = settings.height,
                                 .walkableRadius = settings.radius,
                                 .walkableClimb = settings.stepHeight + 1,
                                 .cs = cell,
                                 .ch = cellHeight,
                                 .buildBvTree = true};
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size), "packing");
    auto mesh = std::make_unique<NavMesh>(settings, links, data, size);
    SettleOnGround(*mesh);
    return mesh;
}

/// The voxels leave the mesh a little above the ground, where agents would be seen to hover.
void Baker::SettleOnGround(const NavMesh& mesh) const {
    constexpr float clearance = 0.3f;
    const dtMeshTile& tile = *std::as_const(mesh.Polygons()).getTile(0);
    const auto settle = [&](float* points, int count) {
        // The search starts 0.3 above a point and reaches 0.4 plus one cell below it. A point with
        // no ground there keeps its height.
        for (float* at = points; at != points + 3 * count; at += 3) {
            const auto ground = scenery.Ground({at[0], at[1] + clearance, at[2]}, clearance + 2 * cellHeight + cell);
            if (ground) at[1] = ground->y;
        }
    };
    // The tile's pointers lead into the mesh's own data, so this moves the mesh itself. Detail
    // points are stored apart from the corners and need the same.
    settle(tile.verts, tile.header->vertCount);
    settle(tile.detailVerts, tile.header->detailVertCount);
}

} // namespace

struct NavBake::Work {
    NavSettings settings;
    NavScenery scenery;
    std::future<std::unique_ptr<Baker>> traced; // last, so that it is waited for while the others still exist
};

NavBake::NavBake(const List<Ref<SceneObject>>& roots, const NavSettings& settings)
    : work(new Work{settings, {roots, settings}}) {
    // With nothing to bake, `traced` stays invalid, and Finish returns null.
    if (work->scenery.points.empty() || work->scenery.bounds.IsEmpty()) return;
    // The scenery has already been gathered on the calling thread. The worker refers to the Work
    // on the heap, whose address stays the same when its pointer is moved.
    work->traced =
        std::async(std::launch::async, [&job = *work] { return std::make_unique<Baker>(job.scenery, job.settings); });
}

NavBake::~NavBake() = default;

std::unique_ptr<NavMesh> NavBake::Finish() {
    // Takes the work away, so Finish may be called only once. The Baker is declared after the job
    // and is thus destroyed before the scenery it refers to.
    const std::unique_ptr<Work> job = std::move(work);
    const std::unique_ptr<Baker> baker = job->traced.valid() ? job->traced.get() : nullptr;
    if (!baker || baker->IsEmpty()) return nullptr;

    const auto unlinked = baker->Build({});
    const LinkFinder finder(*unlinked, job->scenery);
    // The finder's indices fit the Baker's, because Detour keeps Recast's order of polygons.
    // Excluding has to precede the second Build, which packs the flags.
    for (const int polygon : finder.Buried()) baker->Exclude(polygon);
    return baker->Build(finder.Links());
}

} // namespace tolvenar
