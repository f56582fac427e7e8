#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

class RigidBody;
struct Mesh;

namespace physics {
struct CookedMesh;
struct Proxy;
struct Shape;
} // namespace physics

/// How a surface behaves in a solid contact. The lower friction and the higher bounciness of the two sides hold.
struct PhysicsMaterial {
    float friction = 0.6f;
    float bounciness = 0;

    bool operator==(const PhysicsMaterial&) const = default;
};

/// What a solid collider without a body is to the navigation meshes.
enum class NavRole { Walkable, Obstacle, Ignored };

/// A volume that blocks or, as a trigger, only reports what is in it. It belongs to the nearest `RigidBody` on or
/// above its object; without one it is scenery, which may still be moved. Sizes are in the object's space.
/// Contacts are reported after each physics step, on the collider's object and on its body's.
class Collider : public Component {
public:
    PhysicsMaterial material;
    NavRole navRole = NavRole::Walkable;

    ~Collider() override;

    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { Resize(center, value); }

    /// Absent for scenery.
    Ref<RigidBody> Body() const;
    Bounds WorldBounds() const;
    /// The volume as it lies in the world now.
    virtual physics::Shape WorldShape() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnReparented() override;
    void OnLayerChanged() override;

protected:
    explicit Collider(Vec3 center);

    template <class T>
    void Resize(T& measure, T value) {
        if (std::exchange(measure, value) != value) Reshape();
    }

private:
    void Reshape();

    Vec3 center;
    bool trigger = false;
    std::unique_ptr<physics::Proxy> proxy; // from the first enabling on
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3::one, Vec3 center = {}) : Collider(center), size(size) {}

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value) { Resize(size, value); }
    physics::Shape WorldShape() const override;

private:
    Vec3 size;
};

/// Grows with the largest of its object's three scales.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : Collider(center), radius(radius) {}

    float Radius() const { return radius; }
    void SetRadius(float value) { Resize(radius, value); }
    physics::Shape WorldShape() const override;

private:
    float radius;
};

class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    /// The height includes both caps.
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {}, Axis axis = Axis::Y)
        : Collider(center), radius(radius), height(height), axis(axis) {}

    float Radius() const { return radius; }
    void SetRadius(float value) { Resize(radius, value); }
    float Height() const { return height; }
    void SetHeight(float value) { Resize(height, value); }
    Axis GetAxis() const { return axis; }
    void SetAxis(Axis value) { Resize(axis, value); }
    physics::Shape WorldShape() const override;

private:
    float radius, height;
    Axis axis;
};

/// A concave one is the mesh's surface, for scenery and kinematic bodies; rays meet only the front of its triangles.
/// A convex one is the solid hull round the mesh, and suits any use.
class MeshCollider : public Collider {
public:
    enum class Form { Concave, Convex };

    explicit MeshCollider(const std::shared_ptr<const Mesh>& mesh, Form form = Form::Concave);

    physics::Shape WorldShape() const override;

private:
    std::shared_ptr<const physics::CookedMesh> cooked;
};

/// `AddTrigger<SphereCollider>(blast, 12)`.
template <class T, class... Args>
T& AddTrigger(SceneObject& object, Args&&... args) {
    T& collider = object.Add<T>(std::forward<Args>(args)...);
    collider.SetTrigger(true);
    return collider;
}

/// A solid contact, as one of its two sides hears it. At least one side is a dynamic body.
struct Collision {
    Collider& collider;  // the other side's
    SceneObject& object; // the other side's body's, or else its collider's
    Vec3 point;
    Vec3 normal;           // points away from the other side
    Vec3 relativeVelocity; // the other side's less this one's, before the impact
};

} // namespace tolvenar
