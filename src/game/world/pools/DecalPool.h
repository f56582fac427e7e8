#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <optional>

namespace tolvenar {

class DecalHelper;

/// The splats of one kind of projectile. Copies of a pool share its decals, so a decal can safely outlive the
/// projectile.
class DecalPool {
public:
    static constexpr int anyKind = -1;

    /// Carries a `DecalHelper`.
    Template toPool;

    /// The idle decal of that kind that came back first, or a new one.
    DecalHelper& GetPooledObject(int specificId);
    void AddToPool(DecalHelper& idle);
    /// Takes a decal and starts it at the projectile's pose. Does nothing without a template; whether the player
    /// wants decals is for the caller to ask.
    void Leave(const SceneObject& projectile, int specificId = anyKind);

private:
    using Queue = List<Ref<DecalHelper>>;

    std::shared_ptr<Queue> pool = std::make_shared<Queue>();
};

/// A decal that stays a while, shrinks flat and goes back to its pool.
class DecalHelper : public Component {
public:
    enum class DeathType { Shrink, Fade };

    float moveAmount = 1.25f; // how far it steps back from where it is placed
    DeathType deathType = DeathType::Shrink;
    float shrinkDelay = 0; // seconds
    float shrinkTime = 0;  // shrinks a second; above 0 on every template
    int id = 0;

    void SetObjectPool(const DecalPool& pool) { myPool = pool; }
    void Activate();

    void OnCreate() override { startScale = object.LocalScale(); }

private:
    Routine Shrink();
    Routine Fade() { return Shrink(); }
    void AddToPool();

    std::optional<DecalPool> myPool;
    Vec3 startScale;
};

} // namespace tolvenar
