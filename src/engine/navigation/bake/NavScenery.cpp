/*
 * Turns the active solid colliders on and below some roots into world-space triangles for a bake,
 * and keeps the same shapes in a broadphase of its own for ray queries. The constructor walks the
 * objects, adds each accepted shape to both, then balances the broadphase and clips the bounds to
 * the region. `Ground` and `IsClear` read that broadphase and not the physics world, so the
 * objects need not be live.
 */
#include "engine/navigation/bake/NavScenery.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/geometry/CookedMesh.h"

namespace tolvenar {
namespace {

using physics::CookedMesh;
using physics::Proxy;

/// A box or a round shape as the hull round some of its points.
CookedMesh Wrap(const physics::Shape& shape) {
    // The mesh gets vertices alone, which is all that a hull needs. `CookedMesh::Of` would refuse
    // it for want of triangles, so the hull is built directly.
    const auto mesh = std::make_shared<Mesh>();
    constexpr int slices = 12, stacks = 6;
    for (int stack = 0; stack <= stacks; ++stack) {
        for (int slice = 0; slice < slices; ++slice) {
            // Stack 3 has a pitch of 180 * 3 / 6 - 90 = 0, so its twelve points ring the middle;
            // stacks 0 and 6 are the poles.
            const Vec3 outward =
                Quat::Euler(Vec3{180.f * stack / stacks - 90, 360.f * slice / slices, 0}) * Vec3::forward;
            if (shape.radius > 0) mesh->vertices.push_back({shape.Support(outward) + outward * shape.radius});
        }
    }
    std::vector<Vec3> corners{shape.Support(Vec3::up)};
    shape.Corners(corners);
    for (const Vec3 corner : corners) mesh->vertices.push_back({corner});
    return {mesh, true};
}

} // namespace

NavScenery::NavScenery(const List<Ref<SceneObject>>& roots, const NavSettings& settings) {
    for (const auto& root : roots) Visit(*root, settings, false);
    broadphase.Balance();
    if (!settings.region.IsEmpty())
        bounds = {Max(bounds.min, settings.region.min), Min(bounds.max, settings.region.max)};
}

void NavScenery::Visit(const SceneObject& object, const NavSettings& settings, bool onBody) {
    if (!object.IsActive()) return;
    // Passed down the branch: whatever hangs below a body moves with it and is no scenery. Jump
    // links are still collected there.
    onBody = onBody || object.Get<RigidBody>();
    for (const auto& link : object.GetAll<JumpLink>())
        if (link->forLarge || settings.size != AgentSize::Large)
            placedLinks.Add({object.Position(), object.ToWorld(link->end), link->twoWay});
    for (const auto& collider : object.GetAll<Collider>()) {
        const bool solid = collider->IsEnabled() && !collider->IsTrigger() && settings.layers.Has(object.GetLayer());
        if (!solid || onBody || collider->navRole == NavRole::Ignored) continue;
        // The upward part of a unit normal is at most 1, so 2 makes an obstacle of every triangle.
        // With a steepest slope of 45 degrees the limit is 0.71, and a slope of 30 degrees passes
        // with 0.87.
        Add(collider->WorldShape(), collider->navRole == NavRole::Walkable ? CosDegrees(settings.steepestSlope) : 2);
    }
    for (int i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), settings, onBody);
}

/// Triangles are walkable when the upward part of their normal exceeds `flattest`.
void NavScenery::Add(const physics::Shape& shape, float flattest) {
    Proxy& proxy = proxies.emplace_back(Proxy{.shape = shape, .bounds = shape.GetBounds()});
    if (shape.mesh) held.push_back(shape.mesh->shared_from_this());
    broadphase.Place(proxy);
    bounds.Include(proxy.bounds);

    const auto addTriangles = [&](const CookedMesh& mesh, const Pose& pose) {
        // An odd number of negative scales reverses the winding and with it the normal, which this
        // sign undoes.
        const float mirror = Sign(pose.scale.x * pose.scale.y * pose.scale.z);
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const auto corner = [&](std::size_t n) {
                return points.emplace_back(pose.ToWorld(mesh.points[mesh.indices[i + n]]));
            };
            // Copies, as the next corner may make `points` reallocate.
            const Vec3 a = corner(0), b = corner(1), c = corner(2);
            walkable.push_back(Cross(b - a, c - a).Normalized().y * mirror > flattest);
        }
    };
    if (shape.mesh)
        addTriangles(*shape.mesh, shape.pose);
    else
        addTriangles(Wrap(shape), {});
}

std::optional<Vec3> NavScenery::Ground(Vec3 from, float depth) const {
    const auto hit = broadphase.Raycast({from, Vec3::down}, depth, LayerMask::All(), Proxy::Solid);
    return hit.proxy ? std::optional(from + Vec3::down * hit.contact.distance) : std::nullopt;
}

bool NavScenery::IsClear(Vec3 from, Vec3 to) const {
    // Both ways, as a ray sees neither the back of a surface nor the solid that it starts in.
    const auto blocked = [&](Vec3 a, Vec3 b) {
        return broadphase.Raycast({a, Direction(a, b)}, Distance(a, b), LayerMask::All(), Proxy::Solid).proxy !=
               nullptr;
    };
    return !blocked(from, to) && !blocked(to, from);
}

} // namespace tolvenar
