#pragma once

#include "engine/scene/Template.h"
#include "game/items/Item.h"

namespace tolvenar {

class Spinner;

/// On each blade, after its damage trigger: turns it back from what it hits, and has its thrower catch it.
class SpinnerTrigger : public Component {
public:
    Ref<Spinner> mySpinner;
    bool right = false;
    bool mine = false;    // this machine threw it
    bool inDamage = true; // on its way out

    void TurnBack();

    void OnTriggerEnter(Collider& other) override;
};

/// A throwing blade for each hand. One that is not caught on its way back is lost.
class Spinner : public Item {
public:
    Ref<SpinnerTrigger> leftS, rightS; // on the blades; absent once lost
    Template catchCircle;              // marks where a blade will come down
    Template catchEffect, breakEffect;
    Ref<AudioSource> spinSound;
    float force = 50;

    static void DeclareCalls(Calls<Spinner>& calls);

    void UseItem(Vec3 dir) override;
    void SetPosition() override;
    void Drop() override;

    void OnCreate() override;
    void OnFrame() override;

private:
    struct Blade {
        Ref<SpinnerTrigger> trigger;
        Ref<SceneObject> home; // where it rests on the item
        Ref<SceneObject> marker;
        bool flying = false;
        RoutineHandle flight;

        bool InHand() const { return trigger && !flying; }
    };

    Blade& Side(bool right) { return blades[right ? 0 : 1]; }
    void Throw(Blade& blade, Vec3 dir);
    void SpinBack(Vec3 pos, bool isRight);
    Routine Return(Vec3 pos, bool isRight);
    void Caught(bool right);
    void DestroySpinner(bool right);
    void SendState(Player joiner) const override;
    void HandOver() override;
    void PutInHand(bool right);
    static void EndFlight(Blade& blade);

    Blade blades[2];
};

} // namespace tolvenar
