/*
 * Finds where a ray enters a shape, and the surface normal there. Cast picks a routine by kind:
 * capsules and triangles are tested in world space, while boxes, hulls and surfaces go through
 * CastPosed into their own space. The routines measure distance in multiples of the direction,
 * which is what lets CastPosed stretch it. Cast finally drops whatever lies beyond `reach`.
 */
#include "engine/physics/geometry/CookedMesh.h"

namespace tolvenar::physics {
namespace {

using Contact = std::optional<RayContact>;

/// Where a line first comes within `radius` of the origin.
std::optional<float> EnterBall(Vec3 start, Vec3 direction, float radius) {
    // The direction need not be a unit vector, and the result is negative for an entry behind the
    // start. From (-5,3,0) along (1,0,0) with radius 5, the nearest point is at 5 and the depth is
    // 16, so the entry is at 1.
    const float speedSquared = direction.LengthSquared();
    if (speedSquared < 1e-10f) return std::nullopt;
    const float nearest = -Dot(start, direction) / speedSquared;
    const float depth = radius * radius - (start + direction * nearest).LengthSquared();
    if (depth < 0) return std::nullopt;
    return nearest - std::sqrt(depth / speedSquared);
}

Contact CastRound(const Ray& ray, const Shape& shape) {
    // Flattened along the axis, the endless cylinder becomes a ball, which EnterBall can solve.
    const Vec3 axis = Direction(shape.a, shape.b), start = ray.origin - shape.a;
    const float length = Distance(shape.a, shape.b);
    auto distance = EnterBall(ProjectOnPlane(start, axis), ProjectOnPlane(ray.direction, axis), shape.radius);
    // A line that meets the endless cylinder beyond an end, or runs along it, can only enter by that end's cap.
    const float along = distance ? Dot(start + ray.direction * *distance, axis) : Dot(ray.direction, axis) * -1e9f;
    const Vec3 core = shape.a + axis * Clamp(along, 0, length);
    if (along < 0 || along > length) distance = EnterBall(ray.origin - core, ray.direction, shape.radius);
    if (!distance || *distance < 0) return std::nullopt;
    return RayContact{*distance, Direction(core, ray.At(*distance))};
}

// The ray is inside where it has passed its last entering plane and not yet its first leaving one.
// For the cube below, a ray from (-3,0,0) along (1,0,0) enters at 2 and leaves at 4. A start
// inside leaves `entry` negative, hence no contact.
Contact CastPlanes(const Ray& ray, std::span<const CookedMesh::Plane> planes) {
    RayContact entry{-1};
    float exit = 1e30f;
    for (const auto& plane : planes) {
        const float height = Dot(ray.origin, plane.normal) - plane.offset, rise = Dot(ray.direction, plane.normal);
        // Outside this plane and not coming nearer, the ray misses the whole solid.
        if (rise >= 0 && height > 0) return std::nullopt;
        if (rise > 0) exit = std::min(exit, -height / rise);
        if (rise < 0 && -height / rise > entry.distance) entry = {-height / rise, plane.normal};
    }
    return entry.distance >= 0 && entry.distance <= exit ? Contact(entry) : std::nullopt;
}

Contact CastTriangle(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
    constexpr float seam = 1e-4f; // so that no ray slips between two triangles
    const Vec3 facing = Cross(b - a, c - a), start = ray.origin - a, across = Cross(start, ray.direction);
    const float approach = -Dot(ray.direction, facing);
    // Triangles seen from behind or edge-on do not count, nor do those without area, which would
    // divide by zero.
    if (approach <= 0) return std::nullopt;
    // The hit's weights towards b and c; `facing` needs no unit length, as it cancels out in the
    // division.
    const float u = Dot(c - a, across) / approach, v = -Dot(b - a, across) / approach;
    const float distance = Dot(start, facing) / approach;
    if (u < -seam || v < -seam || u + v > 1 + seam || distance < 0) return std::nullopt;
    return RayContact{distance, facing / facing.Length()};
}

Contact CastSurface(const Ray& ray, float reach, const CookedMesh& mesh) {
    // The tree is searched in whole numbers, which a ray that ends far beyond it would overflow.
    const float farthest = Distance(ray.origin, mesh.bounds.Center()) + mesh.bounds.Size().Length();
    Contact best;
    // `farthest` is in mesh units, so dividing by the direction's length turns it into the ray's
    // own measure.
    mesh.VisitAlong(ray.origin, ray.At(std::min(reach, farthest / ray.direction.Length())),
                    [&](Vec3 a, Vec3 b, Vec3 c) {
                        const Contact contact = CastTriangle(ray, a, b, c);
                        if (contact && (!best || contact->distance < best->distance)) best = contact;
                    });
    return best;
}

/// In the shape's own space, with a direction that is stretched so that distances stay those of the world.
Contact CastPosed(const Ray& ray, float reach, const Shape& shape) {
    static constexpr std::array<CookedMesh::Plane, 6> cube{
        {{Vec3::right, 1}, {Vec3::left, 1}, {Vec3::up, 1}, {Vec3::down, 1}, {Vec3::forward, 1}, {Vec3::back, 1}}};
    const Pose& pose = shape.pose;
    // A box with half size 2 along x, hit from x = -6, gets a local start of -3 and a direction of
    // 0.5. It reaches the face at -1 after 4, as in the world.
    const Ray local{pose.ToLocal(ray.origin), Unscale(pose.rotation.Inverse() * ray.direction, pose.scale)};
    // CastSurface divides by this direction's length.
    if (local.direction == Vec3::zero) return std::nullopt;
    Contact contact = shape.kind == Shape::Kind::Box    ? CastPlanes(local, cube)
                      : shape.kind == Shape::Kind::Hull ? CastPlanes(local, shape.mesh->planes)
                                                        : CastSurface(local, reach, *shape.mesh);
    // Normals are divided by the scale, where points are multiplied, to stay square to a stretched
    // face.
    if (contact) contact->normal = (pose.rotation * Unscale(contact->normal, pose.scale)).Normalized();
    return contact;
}

} // namespace

Contact Cast(const Ray& ray, float reach, const Shape& shape) {
    const Contact contact = shape.kind == Shape::Kind::Round      ? CastRound(ray, shape)
                            : shape.kind == Shape::Kind::Triangle ? CastTriangle(ray, shape.a, shape.b, shape.c)
                                                                  : CastPosed(ray, reach, shape);
    return contact && contact->distance <= reach ? contact : std::nullopt;
}

} // namespace tolvenar::physics
