/*
 * Answers questions about walkable ground through the Detour library. Nearest turns a position
 * into a NavPoint, which pairs it with a polygon, and the path functions take such points. Corners
 * and PathLength insist on reaching the goal, while FindPath may stop short of it. Vectors go to
 * Detour as pointers to their x, which relies on x, y and z lying side by side.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMeshQuery.h>

namespace tolvenar {

// The query points to the polygons, so they are declared first and destroyed last.
struct NavMesh::Detour {
    dtNavMesh polygons;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

NavMesh::NavMesh(const NavSettings& settings, List<Navigation::Link> links, unsigned char* data, int size)
    : settings(settings), links(std::move(links)), detour(std::make_unique<Detour>()) {
    constexpr int searchNodes = 8192;
    constexpr float leapCost = 3; // a leap takes much longer than walking as far
    // DT_TILE_FREE_DATA hands `data` over to the mesh, which releases it with dtFree, so it must
    // come from dtAlloc.
    if (dtStatusFailed(detour->polygons.init(data, size, DT_TILE_FREE_DATA)) ||
        dtStatusFailed(detour->query.init(&detour->polygons, searchNodes)))
        throw std::runtime_error("the navigation mesh could not be loaded");
    // A leap of 2 is weighed like a walk of 6.
    detour->filter.setAreaCost(linkArea, leapCost);
}

NavMesh::~NavMesh() = default;

dtNavMesh& NavMesh::Polygons() const { return detour->polygons; }

// Searches use working memory inside the query, so two must not run on one mesh at the same time,
// const or not.
dtNavMeshQuery& NavMesh::Query() const { return detour->query; }

const dtQueryFilter& NavMesh::Filter() const { return detour->filter; }

std::optional<NavPoint> NavMesh::Nearest(Vec3 point, Vec3 reach) const {
    NavPoint found;
    Query().findNearestPoly(&point.x, &reach.x, &Filter(), &found.polygon, &found.position.x);
    // Detour picks polygons whose bounds touch the search box, so the point found may lie outside
    // it and is checked on each axis.
    if (found.polygon == 0 || Max(Abs(found.position - point), reach) != reach) return std::nullopt;
    return found;
}

std::optional<NavPoint> NavMesh::Nearest(Vec3 point, float radius) const {
    constexpr float usualRadius = 4; // a wide search is slow, and seldom needed
    for (const float reach : {std::min(radius, usualRadius), radius}) {
        const auto found = Nearest(point, Vec3::one * reach);
        // The search covers a cube, whose corners lie beyond the radius; the distance test rounds
        // it to a sphere.
        if (found && Distance(found->position, point) <= reach) return found;
    }
    return std::nullopt;
}

std::vector<unsigned> NavMesh::FindPath(const NavPoint& from, const NavPoint& to) const {
    std::array<dtPolyRef, longestPath> path;
    int count = 0;
    // If the goal cannot be reached, Detour gives the way to the nearest polygon it found, so the
    // last entry may not be the goal's.
    Query().findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &Filter(), path.data(), &count,
                     longestPath);
    while (count > 0 && Polygons().getOffMeshConnectionByRef(path[count - 1])) --count; // never end in mid-air
    return {path.begin(), path.begin() + count};
}

List<Vec3> NavMesh::Corners(const NavPoint& from, const NavPoint& to) const {
    const auto path = FindPath(from, to);
    // Refuses a path that stops short, so an empty list means there is no way.
    if (path.empty() || path.back() != to.polygon) return {};
    // Sized in advance because Detour writes straight into it; resize then drops the unused rest.
    List<Vec3> corners(longestPath);
    int count = 0;
    Query().findStraightPath(&from.position.x, &to.position.x, path.data(), static_cast<int>(path.size()),
                             &corners[0].x, nullptr, nullptr, &count, longestPath);
    corners.resize(count);
    return corners;
}

std::optional<float> NavMesh::PathLength(const NavPoint& from, const NavPoint& to) const {
    const List<Vec3> corners = Corners(from, to);
    if (corners.empty()) return std::nullopt;
    float length = 0;
    for (int i = 1; i < corners.Count(); ++i) length += Distance(corners[i - 1], corners[i]);
    return length;
}

List<Vec3> NavMesh::Triangles() const {
    // The mesh is loaded as a single tile. Detour's non-const getTile is private, hence as_const.
    const dtMeshTile& tile = *std::as_const(Polygons()).getTile(0);
    List<Vec3> points;
    // Links are stored after the ground polygons, from offMeshBase on, so the span leaves them
    // out.
    for (const dtPoly& polygon : std::span(tile.polys, tile.header->offMeshBase)) {
        // Splits each polygon into a fan round its first vertex: five vertices give 0 1 2, 0 2 3
        // and 0 3 4. Polygons without flags are skipped.
        for (int i = 2; i < polygon.vertCount && polygon.flags != 0; ++i) {
            for (const int corner : {0, i - 1, i}) {
                const float* const at = &tile.verts[polygon.verts[corner] * 3];
                points.Add({at[0], at[1], at[2]});
            }
        }
    }
    return points;
}

} // namespace tolvenar
