#pragma once

#include "engine/physics/geometry/Shape.h"
#include "engine/render/Mesh.h"

#include <functional>

namespace tolvenar::physics {

/// A mesh, or the hull round it, made ready for queries in its own space. Colliders of the same mesh share one.
struct CookedMesh : std::enable_shared_from_this<CookedMesh> {
    using TriangleVisitor = std::function<void(Vec3, Vec3, Vec3)>;

    struct Plane {
        Vec3 normal;
        float offset;
    };

    bool convex;
    std::vector<Vec3> points;
    std::vector<int> indices;  // three to a triangle
    std::vector<Plane> planes; // a hull's faces
    Bounds bounds;

    static std::shared_ptr<const CookedMesh> Of(const SharedMesh& mesh, bool convex);
    CookedMesh(SharedMesh mesh, bool convex);
    ~CookedMesh();

    // For concave meshes. Both may visit more triangles than asked for.
    void VisitNear(const Bounds& region, const TriangleVisitor& visit) const;
    void VisitAlong(Vec3 from, Vec3 to, const TriangleVisitor& visit) const;

private:
    struct Tree;

    void WrapInHull();

    SharedMesh source; // held, because its address is the key under which this is shared
    std::unique_ptr<Tree> tree;
};

} // namespace tolvenar::physics
