#pragma once

#include "game/items/Item.h"

namespace tolvenar {

class Animator;

/// A prop that takes in the Bixel who picks it up, and throws it out again.
class BixelLauncher : public Item {
public:
    void Equip(int id) override;
    void UseItem(Vec3) final {}
    void SetPosition() override {}
    void Drop() override;

protected:
    /// Runs while the Bixel's body is out of its own control, and ends by letting go.
    virtual Routine Launch() = 0;

private:
    RoutineHandle sequence;
};

/// Pops its taker out hot, fast and with the buff of the `BuffZone` beside it.
class Toaster : public BixelLauncher {
public:
    Ref<SceneObject> toastStart, toastEnd; // above the slot, and in it
    Ref<SceneObject> lever, leverEnd;
    Ref<AudioSource> pop;

    void Drop() override;

    void OnCreate() override;

private:
    Routine Launch() override;
    /// From 0, above the slot, to 1.
    void Lower(float depth) const;

    Vec3 leverStart; // local
};

class BixelSpring : public BixelLauncher {
public:
    Ref<SceneObject> shootDir, bixelPos;
    Ref<AudioSource> spring;
    Ref<Animator> anim;
    std::string animTrigger;
    float animationTime = 1; // seconds of wind-up
    float force = 0;

    void SetPosition() override;
    bool CanDrop() const override { return false; }
    void Drop() override;

private:
    Routine Launch() override;
};

} // namespace tolvenar
