#pragma once

#include "engine/navigation/Navigation.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace tolvenar {

/// A place on a navigation mesh.
struct NavPoint {
    unsigned polygon = 0;
    Vec3 position;
};

/// A baked mesh with its queries.
class NavMesh : public Referent {
public:
    static constexpr int longestPath = 512; // polygons
    static constexpr unsigned char groundArea = 0, linkArea = 1;

    const NavSettings settings;
    const List<Navigation::Link> links;

    /// Takes over Detour's tile data.
    NavMesh(const NavSettings& settings, List<Navigation::Link> links, unsigned char* data, int size);
    ~NavMesh() override;

    /// The nearest place that lies at most `reach` away along each axis.
    std::optional<NavPoint> Nearest(Vec3 point, Vec3 reach) const;
    /// The nearest place within `radius`.
    std::optional<NavPoint> Nearest(Vec3 point, float radius) const;
    /// The polygons from one place to the other, or as near to it as can be reached.
    std::vector<unsigned> FindPath(const NavPoint& from, const NavPoint& to) const;
    /// The corners of the way from one place to the other, both ends included; empty when there is no way.
    List<Vec3> Corners(const NavPoint& from, const NavPoint& to) const;
    /// Nothing when there is no way.
    std::optional<float> PathLength(const NavPoint& from, const NavPoint& to) const;
    List<Vec3> Triangles() const;

    dtNavMesh& Polygons() const;
    dtNavMeshQuery& Query() const;
    const dtQueryFilter& Filter() const;

private:
    struct Detour;

    std::unique_ptr<Detour> detour;
};

} // namespace tolvenar
