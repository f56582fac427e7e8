#pragma once

#include "game/santa/Santa.h"

namespace tolvenar {

class TrailRenderer;

/// Burns Bixels with the beam of his nose until it overheats, herds them with gravity bombs (pool 0), and bolts his
/// food. His ultimate widens the beam, keeps it cool, triples the bombs and lets him fly.
class Rudolph : public Santa {
public:
    struct Laser {
        float overHeatMax = 5;
        Ref<LineRenderer> line;
        Ref<SceneObject> end; // follows the beam's end, with the sparks and the trigger on it
        Ref<TrailRenderer> burnTrail;
        BixelExtensions::ParticleArray laserCharge, laserEnd;
        Ref<AudioSource> chargeSound, fireSound;
        Ref<TriggerBixel> laserTrigger;

        bool active = false, overheated = false;
        float overheatValue = 0;

        void SetUltLaser(bool input) const;
        /// Runs the beam's pattern along it, so that it seems to pour out of the nose.
        void AnimateLaser() const;
    };
    struct Ult {
        float duration = 10; // seconds
        Ref<ParticleSystem> noseGlow;
        bool active = false;
    };

    Ref<SceneObject> shootPos;
    Template laserBomb;
    Laser laser;
    Ult ult;
    bool charging = false; // or firing

    Rudolph();
    static void DeclareCalls(Calls<Rudolph>& calls);

    void AttackZero(Vec3 dir) override;
    Routine RudolphUlt() { return Ultimate(ult.duration); }
    void ConnectedPlayerLoaded(Player joiner) override;
    void Die(int attacker) override;
    void FreezeForEndScreen() override;

    void OnCreate() override;
    void OnDestroy() override;

private:
    void ReadInput() override;
    /// The laser charges while held and stops when let go; only overheating gives it a cooldown.
    bool TryLeft() override;
    /// The bomb.
    bool UseShift() override;
    /// In the ultimate, jumping flies.
    bool TryJump() override;
    bool TryFly();
    /// Where the beam would end: unlike the aim, it stops at Bixels.
    Vec3 GetHitPoint2() const;

    Routine ChargeLaser();
    Routine FireLaser();
    /// Hurts whatever is at the beam's end, again and again.
    Routine PulseDamage();
    Routine Cool();
    void CancelAttackZero();
    /// For a joiner, who comes in while it lasts.
    Routine ResumeUlt(float secondsLeft) { return Ultimate(std::clamp(secondsLeft, 0.f, ult.duration)); }
    Routine Ultimate(float seconds);
    void Shift(Vec3 dir);

    RoutineHandle firing, pulsing, cooling;
};

} // namespace tolvenar
