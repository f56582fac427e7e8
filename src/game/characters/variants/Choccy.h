#pragma once

#include "game/characters/bixel/Bixel.h"

namespace tolvenar {

class ParticleSystem;

/// A cookie who throws chocolate chips from each hand in turn, bursts the chips on its body, and dashes.
class Choccy : public Bixel {
public:
    /// Of the burst's object, by which the tutorial knows it.
    static constexpr const char* burstName = "CartoonyPunchMedium";

    static constexpr int CHIP_POOL = 0, A_SHOTGUN = 0;

    Ref<AudioSource> dash, throwSound;
    List<Ref<ParticleSystem>> explodeEffects; // by skin
    List<Template> chipProjectiles;           // by skin
    Ref<TriggerBixel> damage;                 // the burst's volume
    List<Ref<SceneObject>> chipAmmo;          // the chips in the left and in the right hand
    Ref<SceneObject> chipBone;                // the chips on the body

    static void DeclareCalls(Calls<Choccy>& calls);

    void DressPools() override;
    void AttackZero(Vec3 dir) override { Start(ThrowBixel(dir)); }
    void AttackOne(Vec3) override { Start(ShotgunBixel()); }
    void ShiftMove(Vec3 dir) override;
    void PreShiftMove(Vec3 dir) const;

private:
    void UseShift() override;
    Routine ThrowBixel(Vec3 target);
    void ThrowBixelAfterAnim(Vec3 dir);
    Routine ShotgunBixel();
    /// Its index in `chipAmmo`.
    int ThrowingHand() const { return attackRight ? 0 : 1; }

    bool attackRight = false; // which hand throws next
};

} // namespace tolvenar
