/*
 * Connects colliders to the physics world through a `Proxy`, and works out their world-space
 * shapes. Enabling registers the proxy and then finds its body; moves and changes of size
 * invalidate it. The shapes are computed anew from the object's pose at each call.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/geometry/CookedMesh.h"
#include "engine/physics/simulation/PhysicsWorld.h"

namespace tolvenar {

using namespace physics;

Collider::Collider(Vec3 center) : center(center) {}

Collider::~Collider() = default;

void Collider::SetTrigger(bool value) {
    if (std::exchange(trigger, value) != value) Reshape();
}

Ref<RigidBody> Collider::Body() const {
    if (!IsLive()) return object.GetInParents<RigidBody>();
    return proxy->body ? &proxy->body->owner : nullptr;
}

Bounds Collider::WorldBounds() const { return WorldShape().GetBounds(); }

void Collider::Reshape() {
    if (!IsLive()) return;
    OnMoved();
    // Scenery has no body to tell, and a trigger that is already in the trigger group does not
    // count as a change to its body. Otherwise the body is marked and woken, so that it does not
    // sleep on in its old shape.
    if (!proxy->body || (trigger && proxy->group == Proxy::Trigger)) return;
    proxy->body->reshaped = true;
    proxy->body->owner.WakeUp();
}

void Collider::OnEnable() {
    if (!proxy) proxy = std::make_unique<Proxy>(this);
    PhysicsWorld::Current().Add(*proxy);
    OnReparented();
}

void Collider::OnDisable() { PhysicsWorld::Current().Remove(*proxy); }

void Collider::OnMoved() { PhysicsWorld::Current().Invalidate(*proxy); }

void Collider::OnReparented() {
    Motion* nearest = nullptr;
    // Bodies that are not live are passed over in favour of one further up. If none is found, null
    // makes the collider scenery.
    for (Ref<SceneObject> at = object; at && !nearest; at = at->Parent())
        if (const auto body = at->Get<RigidBody>(); body && body->IsLive()) nearest = body->motion.get();
    PhysicsWorld::Current().SetBody(*proxy, nearest);
}

void Collider::OnLayerChanged() { Reshape(); }

Shape BoxCollider::WorldShape() const {
    constexpr Vec3 thinnest = Vec3::one * 0.001f;
    const Pose& pose = object.WorldPose();
    // A box's pose carries half its size as scale. A size of (2, 0, 2) gives (1, 0.001, 1), so a
    // flat box keeps some thickness.
    return Shape::Box({pose.ToWorld(Center()), pose.rotation, Max(Abs(size * pose.scale) / 2, thinnest)});
}

Shape SphereCollider::WorldShape() const {
    const Vec3 middle = object.ToWorld(Center());
    return Shape::Round(middle, middle, radius * std::ranges::max(Axes(Abs(object.Scale()))));
}

Shape CapsuleCollider::WorldShape() const {
    const Pose& pose = object.WorldPose();
    const Vec3 along = unitAxes[static_cast<int>(axis)], scale = Abs(pose.scale), middle = pose.ToWorld(Center());
    // Only the scales across the axis widen a capsule. With radius 0.5, height 2, axis Y and scale
    // (2, 3, 1) the radius is 1 and `half` is 2 * 3 / 2 - 1 = 2 long, 6 in all with the caps. A
    // height below two radii leaves a sphere.
    const float scaledRadius = radius * std::ranges::max(Axes(scale * (Vec3::one - along)));
    const Vec3 half = pose.rotation * along * std::max(height * Dot(scale, along) / 2 - scaledRadius, 0.f);
    return Shape::Round(middle - half, middle + half, scaledRadius);
}

MeshCollider::MeshCollider(const SharedMesh& mesh, Form form)
    : Collider({}), cooked(CookedMesh::Of(mesh, form == Form::Convex)) {}

Shape MeshCollider::WorldShape() const {
    const Pose& pose = object.WorldPose();
    // The shape only borrows the cooked mesh, so whoever keeps it beyond the collider must hold
    // the mesh too.
    return {.kind = cooked->convex ? Shape::Kind::Hull : Shape::Kind::Surface,
            .pose = {pose.ToWorld(Center()), pose.rotation, pose.scale},
            .mesh = cooked.get()};
}

} // namespace tolvenar
