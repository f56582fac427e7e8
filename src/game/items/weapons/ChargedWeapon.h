#pragma once

#include "engine/scene/Template.h"
#include "game/items/Item.h"

namespace tolvenar {

/// Drawn while the button is held, and fired when it is let go. Each machine times the draw and fires its own copy.
class ChargedWeapon : public Item {
public:
    Ref<SceneObject> shootPos;
    Ref<AudioSource> pullSound;

    static void DeclareCalls(Calls<ChargedWeapon>& calls);

    void UseItem(Vec3 dir) final;
    void SetPosition() override;
    bool CanDrop() const override { return !pulling; }
    /// Refused while it is drawn, where it may be dropped only by death, capture or destruction.
    void ReceiveDrop() override;
    void Drop() override;

protected:
    float quietTime = 0; // seconds of a draw before `pullSound` starts

    /// Each frame of a draw, with the seconds that it has lasted.
    virtual void ShowDraw(float seconds) = 0;
    /// The draw is over, with or without a shot.
    virtual void Relax() = 0;
    /// Returns the seconds until the next draw may start.
    virtual float Fire() = 0;
    /// The holder's copy of the projectile, just ahead of the muzzle.
    SceneObject& Loose(const Template& projectile) const;

private:
    Routine ChargeBow();
    void StopCharging();
    void EndDraw();

    RoutineHandle pulling;
};

} // namespace tolvenar
