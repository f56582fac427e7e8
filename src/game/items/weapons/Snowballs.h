#pragma once

#include "game/items/Item.h"
#include "game/items/triggers/TriggerBixelPool.h"

namespace tolvenar {

/// Is thrown once, and then waits in its owner's pool for the next visit to a pile.
class Snowball : public Item {
public:
    TriggerBixelPool snowballPool;

    void UseItem(Vec3 dir) override;
    void SetPosition() override;
};

/// Hands whoever takes it a snowball instead.
class SnowballPile : public Item {
public:
    int snowballId = 0; // in the spawner's list

    void Equip(int id) override;
    void UseItem(Vec3) override {}
    void SetPosition() override {}
};

} // namespace tolvenar
