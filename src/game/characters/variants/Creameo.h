#pragma once

#include "game/characters/bixel/Bixel.h"

namespace tolvenar {

class ParticleSystem;

/// A cream sandwich who spews his filling, throws the wafer on his back like a boomerang, and rolls.
class Creameo : public Bixel {
public:
    static constexpr int FRISBEE_POOL = 0;

    List<Ref<ParticleSystem>> barfs; // by skin
    List<Template> blasts;           // the splat, by skin
    List<Template> frisbees;         // by skin
    Ref<TriggerBixel> barfDamage;
    Ref<SceneObject> back; // the frisbee on his back
    PhysicsMaterial rollMat;
    float speedIncrease = 2;
    Ref<AudioSource> rollingSound, throwSound, barfSound, barfSoundLiquid;

    bool rolling = false;

    Creameo() { jumpsWhileAttacking = true; }
    static void DeclareCalls(Calls<Creameo>& calls);

    void DressPools() override;
    void AttackZero(Vec3) override;
    void AttackOne(Vec3 dir) override;
    void ShiftMove(Vec3) override;
    void StopShiftMove();
    void ConnectedPlayerLoaded(Player joiner) override;

    void OnDestroy() override;
    void OnPhysicsStep() override;

private:
    bool TryLeft() override;
    bool TryRight() override { return !casting && Bixel::TryRight(); }
    bool TryShift() override { return !casting && Bixel::TryShift(); }
    bool TryPickUp() override { return !rolling && Bixel::TryPickUp(); }
    void UseShift() override;
    void EndAbilities() override { StopShiftMove(); }

    Routine Barf();
    void LeaveSplat(const Pose& spot);
    Routine ThrowFrisbee(Vec3 target);
    Routine ThrowFrisbAfterAnim(Vec3 dir);

    PhysicsMaterial orig; // before the roll
    Ref<SceneObject> myBlast;
};

} // namespace tolvenar
