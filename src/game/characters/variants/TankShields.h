#pragma once

#include "game/items/triggers/TriggerBixel.h"

namespace tolvenar {

class LineRenderer;
class Tank;

/// Tank's shield on its chain. It hooks the first enemy Bixel that it meets, and sticks in anything else.
class TankThrownShield : public TriggerBixel {
public:
    static constexpr float flightTime = 0.375f;

    float speed = 15;
    float rotSpeed = 15; // degrees per second
    Ref<Tank> myBixel;
    Ref<LineRenderer> chain;

    bool hitObject = false, hitBixel = false;

    /// The way out, which ends early at a hit.
    Routine Thrown(Vec3 dir);
    /// The way back, until it is nearly in the hand.
    Routine Return();

    void OnAfterFrame() override;

private:
    void Triggered(Collider& other) override;
    void Stick(Vec3 position) const;
};

/// The raised shield, which swallows what a Santa throws at it.
class TankShield : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace tolvenar
