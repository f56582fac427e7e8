/*
 * Prepares meshes for collision queries with the help of Bullet. A concave mesh keeps its
 * triangles and gets a search tree over them; a convex one is replaced by its hull, with a plane
 * for each face and no tree. `Of` hands out shared copies, while the constructor always cooks
 * anew.
 */
#include "engine/physics/geometry/CookedMesh.h"

#include "engine/physics/geometry/BulletMath.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <LinearMath/btConvexHullComputer.h>

namespace tolvenar::physics {
namespace {

struct Visit : btTriangleCallback {
    const CookedMesh::TriangleVisitor& visit;

    explicit Visit(const CookedMesh::TriangleVisitor& visit) : visit(visit) {}
    void processTriangle(btVector3* corners, int, int) override {
        visit(FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2]));
    }
};

} // namespace

struct CookedMesh::Tree {
    // Bullet keeps pointers to the mesh's arrays and copies nothing, so `points` and `indices`
    // must not change once the tree exists. This member must also come before `shape`, whose
    // constructor reads the triangles.
    btTriangleIndexVertexArray triangles;
    btBvhTriangleMeshShape shape{&triangles, true};

    explicit Tree(CookedMesh& mesh)
        : triangles(static_cast<int>(mesh.indices.size() / 3), mesh.indices.data(), 3 * sizeof(int),
                    static_cast<int>(mesh.points.size()), &mesh.points[0].x, sizeof(Vec3)) {}
};

std::shared_ptr<const CookedMesh> CookedMesh::Of(const SharedMesh& mesh, bool convex) {
    // Weak, so that the map keeps no mesh alive. A cooked mesh holds its source, so an address
    // cannot pass to another mesh while its entry is in use.
    static std::map<std::pair<const Mesh*, bool>, std::weak_ptr<const CookedMesh>> inUse;
    if (!mesh || mesh->indices.size() < 3) throw std::invalid_argument("a mesh collider needs triangles");
    std::erase_if(inUse, [](const auto& entry) { return entry.second.expired(); });
    auto& entry = inUse[{mesh.get(), convex}];
    auto cooked = entry.lock();
    if (!cooked) entry = cooked = std::make_shared<const CookedMesh>(mesh, convex);
    return cooked;
}

// `bounds` is declared before `source` and is therefore set before `mesh` is moved from.
CookedMesh::CookedMesh(SharedMesh mesh, bool convex)
    : convex(convex), bounds(mesh->GetBounds()), source(std::move(mesh)) {
    for (const Vertex& vertex : source->vertices) points.push_back(vertex.position);
    if (convex) {
        WrapInHull();
    } else {
        indices.assign(source->indices.begin(), source->indices.end());
        tree = std::make_unique<Tree>(*this);
    }
}

CookedMesh::~CookedMesh() = default;

void CookedMesh::WrapInHull() {
    btConvexHullComputer hull;
    hull.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
    // The hull numbers its own vertices, so the source points have to go before the faces are
    // read.
    points.clear();
    for (int i = 0; i < hull.vertices.size(); ++i) points.push_back(FromBullet(hull.vertices[i]));

    for (int face = 0; face < hull.faces.size(); ++face) {
        const auto* const first = &hull.edges[hull.faces[face]];
        const int hub = first->getSourceVertex();
        Vec3 area;
        // Splits the face into a fan round `hub`: corners 0, 1, 2, 3 give the triangles 0 1 2 and
        // 0 2 3. The loop stops at the edge that returns to the hub.
        for (auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != hub;
             edge = edge->getNextEdgeOfFace()) {
            const int from = edge->getSourceVertex(), to = edge->getTargetVertex();
            indices.insert(indices.end(), {hub, from, to});
            // Each cross product is as long as twice its triangle's area, so slivers hardly affect
            // the face's normal.
            area += Cross(points[from] - points[hub], points[to] - points[hub]);
        }
        planes.push_back({area.Normalized(), Dot(area.Normalized(), points[hub])});
    }
}

void CookedMesh::VisitNear(const Bounds& region, const TriangleVisitor& visit) const {
    Visit callback(visit);
    tree->shape.processAllTriangles(&callback, ToBullet<btVector3>(region.min), ToBullet<btVector3>(region.max));
}

void CookedMesh::VisitAlong(Vec3 from, Vec3 to, const TriangleVisitor& visit) const {
    Visit callback(visit);
    tree->shape.performRaycast(&callback, ToBullet<btVector3>(from), ToBullet<btVector3>(to));
}

} // namespace tolvenar::physics
