#pragma once

#include "game/bots/creatures/KillerElf.h"

namespace tolvenar {

class LineRenderer;
class ParticleSystem;

/// Stops, aims for a while, fires one bullet, and holds still a little longer.
class RangedElf : public KillerElf {
public:
    Template miniSantaBullet;
    Ref<SceneObject> rightShootPos;

protected:
    /// Both in seconds.
    RangedElf(float aimTime, float holdTime) : aimTime(aimTime), holdTime(holdTime) {}

    virtual void BeginAiming() {}
    /// Each frame of the aim, while there is an enemy. Gives the point that a bullet would fly towards.
    virtual Vec3 Aim() { return currentEnemy->object.Position(); }
    virtual void EndAiming() {}

private:
    void InteractWithFollowing(Vec3 dir) override;
    Routine Shoot();

    float aimTime, holdTime;
};

/// A marksman, whose laser sight gives the shot away.
class RangerElf : public RangedElf {
public:
    Ref<SceneObject> gun;
    Ref<LineRenderer> line;

    RangerElf() : RangedElf(1.75f, 2) {}

private:
    Vec3 Aim() override;
    void EndAiming() override;
};

class RobinElf : public RangedElf {
public:
    Ref<Animator> bowAnim;

    RobinElf() : RangedElf(1.5f, 1) {}

private:
    void BeginAiming() override;
};

class WizardElf : public RangedElf {
public:
    Ref<ParticleSystem> effect;

    WizardElf() : RangedElf(1, 2) {}

private:
    void BeginAiming() override;
    void EndAiming() override;
};

} // namespace tolvenar
