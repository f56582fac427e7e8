#pragma once

#include "engine/scene/Template.h"
#include "game/vehicles/Ride.h"

namespace tolvenar {

class BixelBasicTrigger;
class TriggerEffect;

/// An animal that walks where its rider steers and turns after their view. It has one attack, and no respawn.
class WalkingMount : public Ride {
public:
    Ref<AudioSource> walk;
    Ref<SceneObject> leftFoot, rightFoot;
    Ref<SceneObject> leftFootStart, leftFootEnd, rightFootStart, rightFootEnd; // the ends of each foot's stroke
    float legSpeed = 3;                                                        // strokes a second

    void UseItem(Vec3) override;
    void OnFrame() override;

protected:
    /// Starts from the rest pose, so one may cut another short.
    virtual Routine Attack() = 0;
    void Drive() override;

private:
    void AnimateLegs();

    float legsTimer = 0;
    bool legsUp = false;
    RoutineHandle attack;
};

/// Sits until it is ridden; then it stands up and throws spears.
class TeddyBear : public WalkingMount {
public:
    Template spear;
    Ref<AudioSource> throwSound;
    Ref<SceneObject> leftFootCosmetic, rightFootCosmetic, cosmeticSpear; // shown while it is free
    Ref<SceneObject> cosmeticThrowingSpear, rightArm, spearSpot;

private:
    void EquipVehicle() override;
    void DropVehicle() override;
    Routine Attack() override { return ThrowSpear(); }
    Routine ThrowSpear();
    void SetStanding(bool standing) const;
    /// 0 is the raised arm, and 1 the end of a throw.
    void SwingArm(float swing) const;
};

/// Snaps with a pair of giant jaws.
class Dinosaur : public WalkingMount {
public:
    Ref<SceneObject> upperBite, lowerBite; // each closes by turning about its own x axis
    Ref<BixelBasicTrigger> damage;

    void OnCreate() override;

private:
    void DropVehicle() override;
    Routine Attack() override { return Bite(); }
    Routine Bite();
    void CloseJaws(float share) const;

    Quat upperStart, lowerStart;
};

/// Slices with a sword that grows as it swings.
class Nutcracker : public WalkingMount {
public:
    Ref<AudioSource> slice;
    Ref<SceneObject> sword;
    Ref<BixelBasicTrigger> damage;
    Ref<TriggerEffect> effect; // optional

    void OnCreate() override;

private:
    void DropVehicle() override;
    Routine Attack() override { return SwordSlice(); }
    Routine SwordSlice();
    void SwingSword(float swing) const;
    void SetSharp(bool sharp) const;

    Pose swordRest;
};

/// Only carries.
class Squirrel : public WalkingMount {
public:
    Squirrel() { lerpSpeed = 6; }

private:
    Routine Attack() override;
};

} // namespace tolvenar
