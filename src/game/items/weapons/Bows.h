#pragma once

#include "game/items/weapons/ChargedWeapon.h"

namespace tolvenar {

class LineRenderer;

/// The middle of a bow's string, which creeps back while drawn and forward again afterwards.
class BowString : public Component {
public:
    float factor = 0;                               // of the full draw
    float stretchSpeed = 0.5f, releaseSpeed = 0.5f; // a second
    Vec3 firstPosition, lastPosition;
    Ref<LineRenderer> cord; // its middle point follows

    void Stretch() { Move(true); }
    void Release() { Move(false); }

    void OnFrame() override;

private:
    void Move(bool back);

    bool stretching = false;
};

class BixelBow : public ChargedWeapon {
public:
    Template arrow;
    Ref<BowString> bowString;
    float arrowSpeed = 80; // the impulse at full draw

private:
    void ShowDraw(float) override { bowString->Stretch(); }
    void Relax() override { bowString->Release(); }
    float Fire() override;
};

/// Its arrows carry a `BurnTrigger`.
class FireBow : public BixelBow {};

class Slingshot : public ChargedWeapon {
public:
    static constexpr int MIDDLE = 1;

    Template rock;
    Ref<LineRenderer> lines; // the band, in its object's space
    Ref<SceneObject> pouch;  // rides on the band
    float rockSpeed = 60;    // the impulse for each unit drawn

    bool CanDrop() const override { return true; }

private:
    void ShowDraw(float seconds) override;
    void Relax() override;
    float Fire() override;
    void SetDrawn(float length);

    float drawn = 0;
    RoutineHandle snapBack;
};

} // namespace tolvenar
