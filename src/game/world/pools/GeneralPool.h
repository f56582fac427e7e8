#pragma once

#include "game/world/pools/ObjectPool.h"

namespace tolvenar {

class GeneralPoolAdder;

/// Hands out short-lived effects that come back by themselves. Copies of a pool share its objects, so an effect can
/// safely outlive the pool's user.
class GeneralPool {
public:
    /// Carries a `GeneralPoolAdder`.
    Template toSpawn;

    /// Active, with its timer running; the caller places it.
    SceneObject& GetPooledObject();
    void AddToPool(GeneralPoolAdder& toAdd);

private:
    using Stack = List<Ref<GeneralPoolAdder>>;

    std::shared_ptr<Stack> pool = std::make_shared<Stack>();
};

/// Takes its object back to its pool when its time is up.
class GeneralPoolAdder : public Component {
public:
    float lifetTime = 0; // seconds

    void SetPool(const GeneralPool& pool) { myPool = pool; }
    Routine AddBackToPool();

private:
    GeneralPool myPool;
};

} // namespace tolvenar
