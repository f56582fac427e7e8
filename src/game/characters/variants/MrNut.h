#pragma once

#include "game/characters/bixel/Bixel.h"

namespace tolvenar {

class ParticleSystem;
class TrailRenderer;

/// A gunslinger of a nut: two guns fired in turn, a great nut that grows while it is aimed, and a sprint that leaves
/// shells underfoot.
class MrNut : public Bixel {
public:
    static constexpr int NUT_POOL = 0, PATCH_POOL = 1, LANDING_POOL = 2;

    struct NutGun {
        Ref<ParticleSystem> pow;
        Ref<SceneObject> shootPos;
        Ref<AudioSource> sound;
    };
    struct NutBooster {
        float nutInterval = 0.2f; // seconds
        int totalNuts = 20;
        Ref<TrailRenderer> boostTrail;
    };
    struct SuperNut {
        Ref<SceneObject> hitCircle, fakeNut, bothGuns;
        Ref<AudioSource> sound;
        float attackRange = 200;
        float firingAngle = 45, pgravity = 40, upwardsForce = 25;
        Vec3 startScale = Vec3::one; // of the circle
        float chargeRate = 2;        // per second
        bool charging = false;
    };

    List<Template> nuts;                  // by skin
    List<Ref<SceneObject>> fakeLargeNuts; // by skin
    List<NutGun> guns;
    NutBooster boost;
    SuperNut superNut;
    Ref<SceneObject> leftHandPos, rightHandPos;

    static void DeclareCalls(Calls<MrNut>& calls);

    void Initialize(int teamId, int skin) override;
    void DressPools() override;
    /// Nobody sends it: the great nut is charged on the owner's machine alone.
    void AttackOne(Vec3) override { Network::RefuseCall(); }
    void ShiftMove(Vec3) override;
    /// On the owner.
    void FireNextGun(Vec3 target);
    void StartSuperNut();
    void StopSuperNut();
    void PinHands() const;

    void OnDestroy() override;
    void OnFrame() override;
    void OnAfterFrame() override;

private:
    bool TryRight() override;
    void UseLeft() override;
    void UseRight() override { StartSuperNut(); }
    void EndAbilities() override;

    void ShootGun(int id, Vec3 dir);
    Routine ChargeNut();
    void AimCircle() const;
    void EndCharge();
    void ShootSuperNut(Vec3 force, Vec3 point, float scale);
    Vec3 BetweenMuzzles() const;
    Routine NutBoost();
    void SetBoosted(bool value);

    int gunCounter = 0; // the gun that fired last
    float scaler = 1;   // the charge
    bool boosted = false;
    RoutineHandle charge, sprint;
};

} // namespace tolvenar
