/*
 * Keeps an agent's polygons and position in a Detour path corridor, and derives from them the next
 * corner, the link that starts there and the distance left. Reset has to come first, as it sets
 * the mesh that planning and moving use. Plan, MoveTo and CrossLink change the corridor, and
 * Survey then refreshes corner, link and length together.
 */
#include "engine/navigation/NavRoute.h"

#include <DetourPathCorridor.h>

namespace tolvenar {
namespace {

constexpr float cornerRadius = 0.05f;

Vec3 At(const float* point) { return {point[0], point[1], point[2]}; }

} // namespace

NavRoute::NavRoute() : corridor(std::make_unique<dtPathCorridor>()) { corridor->init(NavMesh::longestPath + 1); }

NavRoute::~NavRoute() = default;

Vec3 NavRoute::Position() const { return At(corridor->getPos()); }

bool NavRoute::IsAtCorner() const { return (corner - Position()).Flat().LengthSquared() < cornerRadius * cornerRadius; }

void NavRoute::Reset(const NavMesh& on, const NavPoint& place) {
    mesh = &on;
    corridor->reset(place.polygon, &place.position.x);
    Survey();
}

bool NavRoute::Plan(const NavPoint& goal) {
    const auto path = mesh->FindPath({corridor->getFirstPoly(), Position()}, goal);
    // Without a path the corridor keeps its former way.
    if (path.empty()) return false;
    Vec3 end;
    // A way that stops short is still taken, up to the point of its last polygon that lies nearest
    // to the goal.
    mesh->Query().closestPointOnPoly(path.back(), &goal.position.x, &end.x, nullptr);
    corridor->setCorridor(&end.x, path.data(), static_cast<int>(path.size()));
    Survey();
    return path.back() == goal.polygon;
}

void NavRoute::MoveTo(Vec3 point, bool strayed) {
    const dtPolyRef before = corridor->getFirstPoly();
    corridor->movePosition(&point.x, &mesh->Query(), &mesh->Filter());
    const bool blocked = (Position() - point).Flat().LengthSquared() > 1e-6f;
    // A straight, unhindered move within one polygon leaves the corner valid, so the search is
    // skipped.
    if (strayed || blocked || IsAtCorner() || corridor->getFirstPoly() != before) Survey();
}

bool NavRoute::CrossLink() {
    std::array<dtPolyRef, 2> polygons;
    Vec3 start, end;
    if (!corridor->moveOverOffmeshConnection(link, polygons.data(), &start.x, &end.x, &mesh->Query())) return false;
    Survey();
    return true;
}

/// Detour's straight path leaves out a link whose start it begins on.
unsigned NavRoute::LinkUnderfoot() const {
    constexpr int lookAhead = 6; // polygons; several may meet at the start
    const dtPolyRef* const path = corridor->getPath();
    for (int i = 1; i < std::min(corridor->getPathCount(), lookAhead); ++i) {
        Vec3 start, end;
        // The call fails for ordinary polygons, so the first success is the next link on the way.
        // The polygon before it tells which end is the start.
        if (dtStatusSucceed(mesh->Polygons().getOffMeshConnectionPolyEndPoints(path[i - 1], path[i], &start.x, &end.x)))
            return (start - Position()).Flat().Length() < cornerRadius ? path[i] : 0;
    }
    return 0;
}

void NavRoute::Survey() {
    constexpr int mostCorners = 32;
    std::array<Vec3, mostCorners> corners;
    std::array<unsigned char, mostCorners> flags;
    std::array<dtPolyRef, mostCorners> polygons;
    int count = 0;
    mesh->Query().findStraightPath(corridor->getPos(), corridor->getTarget(), corridor->getPath(),
                                   corridor->getPathCount(), &corners[0].x, flags.data(), polygons.data(), &count,
                                   mostCorners);
    corner = Position();
    link = LinkUnderfoot();
    int next = 1;
    // Corners within the radius are passed over: with the agent at 0 and corners at 0.03, 10 and
    // 16 on a line, the corner is 10 and 6 lies beyond.
    while (next < count && IsAtCorner() && link == 0) {
        corner = corners[next];
        if (flags[next] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) link = polygons[next];
        ++next;
    }
    for (beyondCorner = 0; next < count; ++next) beyondCorner += Distance(corners[next - 1], corners[next]);
}

} // namespace tolvenar
