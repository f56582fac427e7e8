#pragma once

#include "game/characters/bixel/Bixel.h"

namespace tolvenar {

class ParticleSystem;

/// A carton of milk with a squirt gun, a timed bomb, and a dash that flies wherever he looks.
class Milky : public Bixel {
public:
    static constexpr int MILK_POOL = 0, BOMB_POOL = 1, A_DASH = 1;

    struct MilkGun {
        Ref<ParticleSystem> pow;
        Ref<SceneObject> shootPos;
        Ref<AudioSource> sound;
    };

    MilkGun gun;
    List<Template> milkShots; // by skin
    Ref<SceneObject> leftHandPos;
    Ref<AudioSource> bombThrowSound;
    Ref<ParticleSystem> boostEffect;
    float boostSpeed = 20;

    bool boosting = false;

    static void DeclareCalls(Calls<Milky>& calls);

    void DressPools() override;
    void AttackOne(Vec3) override { Start(ThrowBomb()); }
    void ShiftMove(Vec3) override;

    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnAfterFrame() override;

private:
    bool TryLeft() override { return !boosting && Bixel::TryLeft(); }
    bool TryRight() override;
    bool TryJump() override { return !boosting && Bixel::TryJump(); }
    bool TryShift() override { return !boosting && Bixel::TryShift(); }
    void UseLeft() override;
    void EndAbilities() override { StopShift(); }

    /// `aim` is a direction from a player, and a point from a bot.
    void ShootGun(Vec3 aim);
    Routine ThrowBomb();
    Routine Dash();
    void StopShift();

    RoutineHandle dash;
};

} // namespace tolvenar
