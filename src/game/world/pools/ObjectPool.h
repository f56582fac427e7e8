#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace tolvenar {

/// The entry given back last; absent when there is none. Those that went with their scene are skipped.
template <class T>
Ref<T> PopLiving(List<Ref<T>>& pool) {
    while (!pool.empty())
        if (const Ref<T> entry = pool.Pop()) return entry;
    return {};
}

/// Hands out objects as they are. The user places and activates each, and gives it back once.
class ObjectPool {
public:
    Template toPool;

    SceneObject& GetPooledObject() {
        const auto idle = PopLiving(pool);
        return idle ? *idle : toPool.Create();
    }
    void AddToPool(SceneObject& idle) { pool.Add(idle); }

private:
    List<Ref<SceneObject>> pool;
};

/// The same for a template's `T` component.
template <class T>
class ComponentPool {
public:
    Template toSpawn;

    /// Empties the pool.
    void Initialize() { pool.clear(); }
    T& GetPooledObjectr() {
        const auto idle = PopLiving(pool);
        return idle ? *idle : *toSpawn.Create().Get<T>();
    }
    void AddToPool(T& toAdd) { pool.Add(toAdd); }

private:
    List<Ref<T>> pool;
};

} // namespace tolvenar
