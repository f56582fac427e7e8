#pragma once

#include "game/screens/hud/BuffIcons.h"
#include "game/world/zones/BuffZone.h"

namespace tolvenar {

/// The look and the countdown of one timed buff. Its creator attaches it to the Bixel and hands it to
/// `Bixel::ReceiveBuff`; it then counts down on every machine.
class Effect : public Component {
public:
    float lifeTime = 30; // seconds
    BuffIcons::BUFFICONS b = BuffIcons::BUFFICONS::iceShield;

    BuffZone::Buff zoneType = BuffZone::Buff::NONE;
    Ref<Bixel> myBixel;
    Ref<BuffZone> myZone;  // takes the object back afterwards; without one it is destroyed
    Ref<SceneObject> twin; // a hand buff's copy on the other hand

    void Activate();
    void Reactivate();
    void Deactivate();
    float TimeLeft() const { return timer; }
    /// Its icon too.
    void SetTimeLeft(float seconds);

    void OnDestroy() override { active.Stop(); }

private:
    Routine ActivateMe();
    /// Absent unless the buff is the local human's.
    Ref<BuffIcons> Hud() const;

    RoutineHandle active;
    float timer = 0;
};

} // namespace tolvenar
