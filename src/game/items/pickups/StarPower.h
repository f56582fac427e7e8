#pragma once

#include "game/items/Item.h"
#include "game/items/triggers/TriggerBixelPool.h"

namespace tolvenar {

class Effect;
class Tree;

/// Gives the star buff and stars to throw, and cannot be put down before its time is up.
class StarPower : public Item {
public:
    static constexpr float lifeTime = 30; // seconds

    TriggerBixelPool starPool;
    Template effect; // carries the buff's `Effect`

    static void DeclareCalls(Calls<StarPower>& calls);

    void Equip(int id) override;
    void UseItem(Vec3 dir) override;
    void SetPosition() override;
    bool CanDrop() const override { return timer > lifeTime; }
    void Drop() override;

    void OnFrame() override;

protected:
    void TakeFromHolder() override;

private:
    void SetTree(int viewId);
    void Star(Vec3 pos, Quat rot);

    Ref<Tree> myTree;
    Ref<Effect> power; // the buff that it gave its holder
    float timer = 0;   // on the holder's machine
    bool leftIsNext = false;
};

} // namespace tolvenar
