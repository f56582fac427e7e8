/*
 * Hands out idle copies of a projectile before making new ones, and sets each one going under a
 * fresh stamp.
 */
#include "game/items/triggers/TriggerBixelPool.h"

#include "game/items/triggers/TriggerBixel.h"

namespace tolvenar {

SceneObject& TriggerBixelPool::GetTCObject(int team, int attackId, bool mine, Vec3 position, Quat rotation) {
    if (!pool) pool = std::make_shared<Stack>();
    Ref<TriggerBixel> copy;
    while (!copy && !pool->empty()) copy = pool->Pop();
    if (!copy) copy = toCreate.Create(position, rotation).Get<TriggerBixel>();

    // A timer left from the last use could end the new one early.
    copy->StopAllRoutines();
    copy->object.MoveTo(position, rotation);
    copy->myPool = pool;
    copy->launched = true;
    copy->Initialize(team, attackId, mine);
    copy->EnableMe();
    return copy->object;
}

} // namespace tolvenar
