/*
 * Answers queries on the current physics world and edits its layer matrix. A raycast goes straight
 * to the broadphase, while an overlap first collects candidates by their bounds and then tests
 * each one exactly.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/simulation/PhysicsWorld.h"

namespace tolvenar {

using namespace physics;

namespace {

unsigned Groups(Triggers triggers) { return triggers == Triggers::Hit ? Proxy::Any : Proxy::Solid; }

} // namespace

RaycastHit Physics::Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers, Triggers triggers) {
    const Ray ray{origin, direction.Normalized()};
    // Turns away a zero direction and any origin or direction that is not finite. As the ray has
    // unit length, the contact's distance is in world units.
    if (ray.direction == Vec3::zero || !ray.At(1).IsFinite()) return {};
    const auto [proxy, contact] =
        PhysicsWorld::Current().Colliders().Raycast(ray, std::min(distance, unlimited), layers, Groups(triggers));
    if (!proxy) return {};
    return {proxy->collider, ray.At(contact.distance), contact.normal, contact.distance};
}

List<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    PhysicsWorld& world = PhysicsWorld::Current();
    const Shape sphere = Shape::Round(center, center, radius);
    // The probe is never placed in the world; it only lends its shape and bounds to the tests.
    const Proxy probe{.shape = sphere, .bounds = sphere.GetBounds()};
    std::vector<Proxy*> near;
    world.Colliders().Find(probe.bounds, layers, Groups(triggers), near);
    List<Ref<Collider>> inside;
    for (const Proxy* proxy : near)
        if (world.FirstOverlap(probe, *proxy)) inside.Add(proxy->collider);
    return inside;
}

void Physics::SetLayersMeet(LayerMask a, LayerMask b, bool meet) {
    auto& matrix = PhysicsWorld::Current().matrix;
    for (int index = 0; index < Layer::count; ++index) {
        // Both rows are written, which keeps the matrix symmetric: for layers 1 and 3, row 1
        // changes at 3 and row 3 at 1. `LayersMeet` relies on this when it reads one row.
        const LayerMask partners = (a.Has({index}) ? b : LayerMask()) | (b.Has({index}) ? a : LayerMask());
        matrix[index] = meet ? matrix[index] | partners : matrix[index] & ~partners;
    }
}

bool Physics::LayersMeet(Layer a, Layer b) { return PhysicsWorld::Current().matrix[a.index].Has(b); }

} // namespace tolvenar
