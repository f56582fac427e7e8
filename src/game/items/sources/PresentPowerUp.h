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

    static void DeclareCalls(Calls<PresentPowerUp>& calls);

    void Equip(int id) override;
    void UseItem(Vec3) override {}
    void SetPosition() override {}
    void Drop() override;
    void ConnectedPlayerLoaded(Player joiner) override;

private:
    void TakenUnseen() override { HideFor(disableTime); }
    void HideFor(float seconds);
    void SetStanding(bool standing);

    bool beenUsed = false;
    RoutineHandle comeBack;
    float backAt = 0; // on the game's clock
};

} // namespace tolvenar
