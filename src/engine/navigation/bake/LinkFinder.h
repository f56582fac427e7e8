#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/bake/NavScenery.h"

namespace tolvenar {

/// Looks along the rim of a mesh without links for places to leap from, and finds the parts that nobody can use.
class LinkFinder {
public:
    LinkFinder(const NavMesh& mesh, const NavScenery& scenery);

    /// The hand-placed links and those found.
    List<Navigation::Link> Links() const;
    /// The indices of the polygons that are shut in, such as the floor inside a solid.
    std::vector<int> Buried() const;

private:
    struct Leap {
        NavPoint start, end;
        bool twoWay, placed;
    };

    /// Sets of polygons, merged as they turn out to be connected.
    struct Islands {
        std::vector<int> leader;
        std::vector<float> area;

        int Find(int polygon);
        void Join(int a, int b);
    };

    int IndexOf(const NavPoint& point) const;
    std::vector<Vec3> Corners(int polygon) const;
    void FindIslands();
    void AddPlaced(const Navigation::Link& link);
    void ProbeRim(int polygon);
    std::optional<NavPoint> FindLanding(Vec3 start, Vec3 outward) const;
    bool IsWayClear(Vec3 high, Vec3 low) const;
    bool IsWorthIt(const NavPoint& start, const NavPoint& end);
    void DropTraps();

    const NavMesh& mesh;
    const NavSettings& settings;
    const NavScenery& scenery;
    mutable Islands islands;
    std::vector<Leap> leaps;
};

} // namespace tolvenar
