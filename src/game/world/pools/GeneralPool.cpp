/*
 * Lends out objects that return by themselves: each one taken is shown, told its pool and put on a
 * timer, which after `lifeTime` hides it and stacks it for reuse.
 */
#include "game/world/pools/GeneralPool.h"

namespace tolvenar {

SceneObject& GeneralPool::GetPooledObject() {
    Ref<GeneralPoolAdder> taken = PopLiving(*pool);
    if (!taken) taken = toSpawn.Create().Get<GeneralPoolAdder>();
    taken->object.SetActive(true);
    taken->SetPool(*this);
    taken->Start(taken->AddBackToPool());
    return taken->object;
}

void GeneralPool::AddToPool(GeneralPoolAdder& toAdd) { pool->Add(toAdd); }

Routine GeneralPoolAdder::AddBackToPool() {
    co_await Seconds(lifetTime);
    object.SetActive(false);
    myPool.AddToPool(*this);
}

} // namespace tolvenar
