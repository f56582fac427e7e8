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
    if (path.empty()) return false;
    Vec3 end;
    mesh->Query().closestPointOnPoly(path.back(), &goal.position.x, &end.x, nullptr);
    corridor->setCorridor(&end.x, path.data(), static_cast<int>(path.size()));
    Survey();
    return path.back() == goal.polygon;
}

void NavRoute::MoveTo(Vec3 point, bool strayed) {
    const dtPolyRef before = corridor->getFirstPoly();
    corridor->movePosition(&point.x, &mesh->Query(), &mesh->Filter());
    const bool blocked = (Position() - point).Flat().LengthSquared() > 1e-6f;
    if (strayed || blocked || IsAtCorner() || corridor->getFirstPoly() != before) Survey();
}

bool NavRoute::CrossLink() {
    std::array<dtPolyRef, 2> polygons;
    Vec3 start, end;
    if (!corridor->moveOverOffmeshConnection(link, polygons.data(), &start.x, &end.x, &mesh->Query())) return false;
    Survey();
    return true;
}

void NavRoute::Survey() {
    constexpr int mostCorners = 32;
    std::array<Vec3, mostCorners> corners;
    std::array<unsigned char, mostCorners> flags;
    std::array<dtPolyRef, mostCorners> polygons;
    int count = 0;
    mesh->Query().findStraightPath(corridor->getPos(), corridor->getTarget(), corridor->getPath(), corridor->getPathCount(),
                                   &corners[0].x, flags.data(), polygons.data(), &count, mostCorners);
    corner = Position();
    link = 0;
    int next = 0;
    while (next < count && IsAtCorner() && link == 0) {
        corner = corners[next];
        if (flags[next] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) link = polygons[next];
        ++next;
    }
    for (beyondCorner = 0; next < count; ++next) beyondCorner += Distance(corners[next - 1], corners[next]);
}

} // namespace tolvenar
