#pragma once

#include "game/items/Item.h"

namespace tolvenar {

/// An item that is granted rather than found, lasts a while, and then waits in its owner's pool for the next grant.
class PowerUpItem : public Item {
public:
    static constexpr float unlimited = -1;

    float lifeTime = 15;      // seconds
    bool resetInstant = true; // dropping it ends it

    void Drop() override;
    void Destroy() override;
    void SendSpawnCall(Player joiner) const override;

    void OnFrame() override;

protected:
    float powerUpTimer = 0;
};

} // namespace tolvenar
