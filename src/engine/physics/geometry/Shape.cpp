/*
 * Describes the collision shapes in world space: their bounds, farthest points, corners and
 * pieces. Round shapes and triangles use `a`, `b` and `c`, while boxes and meshes are unit or
 * mesh-space points put through `pose`. Concave surfaces are cut by `Pieces` into the triangles
 * near a region.
 */
#include "engine/physics/geometry/Shape.h"

#include "engine/physics/geometry/CookedMesh.h"

namespace tolvenar::physics {
namespace {

Bounds BoxBounds(Vec3 center, Quat rotation, Vec3 half) {
    // Adds up how far each turned half axis reaches. A half size of (1, 1, 1) turned 45 degrees
    // about y reaches 0.71 + 0.71 = 1.41 along x. `Abs` also takes care of negative sizes.
    const Vec3 reach =
        Abs(rotation * Vec3{half.x, 0, 0}) + Abs(rotation * Vec3{0, half.y, 0}) + Abs(rotation * Vec3{0, 0, half.z});
    return {center - reach, center + reach};
}

Vec3 Farthest(std::span<const Vec3> points, Vec3 direction) {
    return *std::ranges::max_element(points, {}, [&](Vec3 point) { return Dot(point, direction); });
}

} // namespace

Shape Shape::Moved(Vec3 offset) const {
    return {kind, a + offset, b + offset, c + offset, radius, {pose.position + offset, pose.rotation, pose.scale},
            mesh};
}

Bounds Shape::GetBounds() const {
    switch (kind) {
    case Kind::Round: return Grown({Min(a, b), Max(a, b)}, radius);
    case Kind::Triangle: return {Min(Min(a, b), c), Max(Max(a, b), c)};
    case Kind::Box: return BoxBounds(pose.position, pose.rotation, pose.scale);
    default: // a hull is measured with its rounded edges, and whatever rests on those must find it
        return Grown(
            BoxBounds(pose.ToWorld(mesh->bounds.Center()), pose.rotation, mesh->bounds.Size() * pose.scale / 2),
            kind == Kind::Hull ? edgeRadius : 0);
    }
}

Vec3 Shape::Support(Vec3 direction) const {
    // The radius is left out; a caller that wants the surface adds it, as `Wrap` does for
    // navigation.
    if (kind == Kind::Round) return Dot(b - a, direction) > 0 ? b : a;
    if (kind == Kind::Triangle) return Farthest(std::array{a, b, c}, direction);
    const Vec3 local = pose.rotation.Inverse() * direction;
    if (kind == Kind::Box) return pose.ToWorld(Vec3{Sign(local.x), Sign(local.y), Sign(local.z)});
    // Scaling the direction once picks the same point as scaling every point would.
    return pose.ToWorld(Farthest(mesh->points, local * pose.scale));
}

void Shape::Corners(std::vector<Vec3>& out) const {
    if (kind == Kind::Round) {
        // A sphere adds nothing, so callers must not count on a corner.
        if (a != b) out.insert(out.end(), {a, b});
    } else if (kind == Kind::Triangle) {
        out.insert(out.end(), {a, b, c});
    } else if (kind == Kind::Box) {
        // The bits of `i` choose the signs: 5 gives (1, -1, 1).
        for (int i = 0; i < 8; ++i) out.push_back(pose.ToWorld(Vec3{i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1}));
    } else {
        for (const Vec3 point : mesh->points) out.push_back(pose.ToWorld(point));
    }
}

void Shape::Pieces(const Bounds& region, std::vector<Shape>& out) const {
    if (kind != Kind::Surface) {
        out.push_back(*this);
        return;
    }
    const Quat inverse = pose.rotation.Inverse();
    const Bounds turned = BoxBounds(inverse * (region.Center() - pose.position), inverse, region.Size() / 2);
    // A negative scale swaps the ends, hence the `Min` and `Max` below: 2 and 6 at a scale of -2
    // become -1 and -3.
    const Vec3 first = Unscale(turned.min, pose.scale), second = Unscale(turned.max, pose.scale);
    mesh->VisitNear({Min(first, second), Max(first, second)}, [this, &out](Vec3 p, Vec3 q, Vec3 r) {
        // Triangles without area have no normal and are dropped.
        if (Cross(q - p, r - p) != Vec3::zero)
            out.push_back(Triangle(pose.ToWorld(p), pose.ToWorld(q), pose.ToWorld(r)));
    });
}

} // namespace tolvenar::physics
