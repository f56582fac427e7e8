#pragma once

#include "game/items/Item.h"
#include "game/world/looks/EffectGroups.h"

namespace tolvenar {

/// A box that pops as it is taken, leaves a random power-up in the taker's hands, and comes back after a while.
class PresentPowerUp : public Item {
public:
    int powerUps = 0;       // it draws from this many at the start of the spawner's list
    float disableTime = 10; // seconds
    BixelExtensions::ParticleArray popEffects;
    List<Ref<SceneObject>> thingsToDisable;

    void Equip(int id) override;
    void UseItem(Vec3) override {}
    void SetPosition() override {}
    void Drop() override;

private:
    void SetStanding(bool standing);

    bool beenUsed = false;
    RoutineHandle comeBack;
};

} // namespace tolvenar
