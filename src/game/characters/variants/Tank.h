#pragma once

#include "game/characters/bixel/Bixel.h"

namespace tolvenar {

class TankThrownShield;

/// A pudding in armour, with a club and a shield on a chain. Thrown, the shield drags an enemy to him or him to a
/// wall; raised, it blocks.
class Tank : public Bixel {
public:
    List<Ref<TankThrownShield>> skinShields; // by skin
    Ref<SceneObject> shield;                 // the one in his hand
    Ref<Collider> shieldCol;
    Ref<TriggerBixel> clubTrigger;
    Ref<AudioSource> swooshSound, shieldThrow, chainDrag, hitPersonSound, hitThingSound;

    bool shielding = false; // until it is all the way down again
    bool grappling = false;

    Tank() { actsWhileCrawling = true; }
    static void DeclareCalls(Calls<Tank>& calls);

    void AttackZero(Vec3) override;
    void AttackOne(Vec3) override;
    void ShiftMove(Vec3) override;
    void ShootShield(Vec3 dir);
    bool CanBasic() const;
    bool HasHooked(const Bixel& victim) const { return bixelHit == &victim; }
    /// The thrown shield, while it is out.
    SceneObject& Hook() const;

    void ConnectedPlayerLoaded(Player joiner) override;
    void OnDestroy() override;

private:
    bool TryLeft() override { return CanBasic() && Bixel::TryLeft(); }
    bool TryRight() override;
    bool TryShift() override { return !shielding && Bixel::TryShift(); }
    bool TryPickUp() override;
    void UseRight() override;
    void UseShift() override { netView->Call("ShiftMove", To::All, Vec3::zero); }
    void EndAbilities() override;

    void CancelShield();
    Routine ScaleShieldHand(float scale);
    Routine ShieldUnblock();

    Routine ShieldWindup();
    Routine ShieldThrow(Vec3 dir);
    void SetShieldHit(Vec3 position);
    void SetBixelHit(int viewId);
    Routine Grapple();
    void StopGrappling() { grappling = false; }
    void EndThrow();

    Ref<TankThrownShield> myShield; // while it is out
    Ref<Bixel> bixelHit;
    RoutineHandle shieldHand, windup, throwing;
};

} // namespace tolvenar
