#pragma once

#include "game/santa/Santa.h"

namespace tolvenar {

/// Shoots heart arrows, snatches whatever is in arm's reach, dashes, and flaps his way up while he has breath.
class Cupid : public Santa {
public:
    static constexpr int mostFlaps = 3;

    TriggerBixelPool arrowHeartBomb;
    Ref<SceneObject> shootPos;
    Ref<Collider> bump; // on during a dash
    Ref<AudioSource> flapSound, dashSound;
    float dashSpeed = 70, dashTime = 0.3f;
    float flapCooldown = 2; // seconds on the ground for each flap regained
    int flapCount = mostFlaps;

    static void DeclareCalls(Calls<Cupid>& calls);

    /// On the owner: has every machine shoot an arrow at the point.
    void ShootAt(Vec3 point) const;

private:
    void ReadInput() override;
    bool UseLeft() override;  // an arrow
    bool UseRight() override; // the plain grab
    bool UseShift() override; // a dash
    bool UseJump() override;  // a jump, or in the air a flap
    void JumpMove();
    void Flap() const;
    void RegainFlaps();
    void AnimateShot(bool isRight, Vec3 dir);
    void GrappleShot(Vec3 /*position*/) { OpenGrab(); }
    Routine Roll(Vec3 dir);

    float flapTimer = 0;
};

} // namespace tolvenar
