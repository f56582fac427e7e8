#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace tolvenar {

/// Tests as false when nothing was hit: `if (const auto hit = Physics::Raycast(...))`.
struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

/// Whether a query sees triggers.
enum class Triggers { Hit, Ignore };

/// The physical world's settings and queries. Queries see every collider where it is now.
class Physics {
public:
    static constexpr float unlimited = 1e5f;
    /// Every layer but number 2, which is kept for things that rays should pass.
    static constexpr LayerMask defaultRayLayers = ~LayerMask(Layer{2});

    static constexpr Vec3 standardGravity{0, -9.81f, 0};

    static inline Vec3 gravity = standardGravity;

    /// The nearest hit. A collider that the ray starts inside is skipped. `direction` may have any length.
    static RaycastHit Raycast(Vec3 origin, Vec3 direction, float distance = unlimited,
                              LayerMask layers = defaultRayLayers, Triggers triggers = Triggers::Hit);
    static RaycastHit Linecast(Vec3 from, Vec3 to, LayerMask layers = defaultRayLayers,
                               Triggers triggers = Triggers::Hit) {
        return Raycast(from, to - from, Distance(from, to), layers, triggers);
    }
    static List<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All(),
                                             Triggers triggers = Triggers::Hit);

    /// The collision matrix: whether each layer of `a` and each of `b` block and trigger one another. With a new
    /// engine all do. Set it before colliders exist.
    static void SetLayersMeet(LayerMask a, LayerMask b, bool meet = true);
    static bool LayersMeet(Layer a, Layer b);
};

} // namespace tolvenar
