#pragma once

#include "game/characters/variants/DoubleJumper.h"

namespace tolvenar {

/// A marzipan chick who throws eggs from each wing in turn, pecks, lays egg bombs and flaps.
class Chiccy : public DoubleJumper {
public:
    static constexpr int EGG_POOL = 0, BOMB_POOL = 1;

    Ref<TriggerBixel> beakTrigger;
    Ref<AudioSource> throwSound, beakAttackSound, eggLaySound;

    static void DeclareCalls(Calls<Chiccy>& calls);

    void AttackZero(Vec3 dir) override;
    void AttackOne(Vec3) override;
    void ShiftMove(Vec3) override;

    void OnFrame() override;

private:
    void ReadInput() override;
    bool TryRight() override;
    void ShowDoubleJump() override;

    void ThrowBixelAfterAnim(Vec3 dir);

    bool attackRight = false; // which wing throws next
};

} // namespace tolvenar
