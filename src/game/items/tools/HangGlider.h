#pragma once

#include "game/items/Item.h"
#include "game/world/looks/EffectGroups.h"

namespace tolvenar {

/// While open, it turns every fall into a fast, shallow flight.
class HangGlider : public Item {
public:
    BixelExtensions::ParticleArray effect; // the trails
    float antiGravity = -2;                // the vertical speed of a glide
    float speedBoost = 30;                 // and the level one
    float spread = 1;                      // how much larger it is when open
    bool gliding = false;

    void UseItem(Vec3 dir) override;
    void SetPosition() override;
    void Drop() override;

    void OnAfterFrame() override;

private:
    float Usage() const override { return gliding ? 1 : 0; }
    void SyncUsage(float usage) override;
};

} // namespace tolvenar
