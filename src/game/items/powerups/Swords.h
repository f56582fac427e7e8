#pragma once

#include "game/items/PowerUpItem.h"

namespace tolvenar {

/// Swung with the holder's own arm.
class Sword : public PowerUpItem {
public:
    Ref<TriggerBixel> trigger;
    Vec3 grip; // its angles in the hand

    void UseItem(Vec3 dir) override;
    void SetPosition() override;
    void Drop() override;

private:
    void Slice();

    RoutineHandle swing;
};

/// A `BurnTrigger` beside its blade's trigger sets Santas alight.
class FireSword : public Sword {};

/// The one blade that the ghost ship's captain fears.
class GhostSword : public Sword {
public:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace tolvenar
