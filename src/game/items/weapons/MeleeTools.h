#pragma once

#include "game/items/Item.h"

namespace tolvenar {

class Animator;
class LineRenderer;
class ParticleSystem;

/// A tool whose blade hurts for the length of a slice.
class SlicingTool : public Item {
public:
    int sliceRoute = 6; // the points that a slice passes through, out and back
    Ref<TriggerBixel> trigger;
    Ref<Animator> flourish; // shows the slice, on its trigger "Slice"

    void UseItem(Vec3 dir) override;
    void Drop() override;

protected:
    explicit SlicingTool(float legTime) : legTime(legTime) {}
    virtual void ShowSlicing(bool /*slicing*/) {}

private:
    void EndSlice();

    float legTime; // seconds from point to point
    RoutineHandle slice;
};

class HockeyStick : public SlicingTool {
public:
    HockeyStick() : SlicingTool(0.05f) {}

    void SetPosition() override;

private:
    void ShowSlicing(bool slicing) override;
};

/// Its blade is lit while it is held.
class LightSword : public SlicingTool {
public:
    Ref<AudioSource> unsheath;
    Ref<ParticleSystem> saber;

    LightSword() : SlicingTool(0.1f) {}

    void Equip(int id) override;
    void SetPosition() override;
    void Drop() override;
};

/// Strikes left and right in turn. Each stick carries its own trigger.
class DrumSticks : public Item {
public:
    Ref<SceneObject> leftStick, rightStick;
    Ref<TriggerBixel> leftDamage, rightDamage;

    void UseItem(Vec3 dir) override;
    void SetPosition() override;
    void Drop() override;

private:
    Routine Stroke(Ref<SceneObject> stick, Ref<TriggerBixel> damage);

    bool right = false; // the side of the next stroke
};

/// Shoots out a ball on an elastic.
class Paddle : public Item {
public:
    Ref<TriggerBixel> ball;
    Ref<SceneObject> ballStart, ballEnd;
    Ref<LineRenderer> elastic; // in the space of the ball's parent

    void UseItem(Vec3 dir) override;
    void SetPosition() override;
    void Drop() override;

private:
    Routine Shoot();

    RoutineHandle shot;
};

} // namespace tolvenar
