#pragma once

#include "game/items/weapons/ChargedWeapon.h"

namespace tolvenar {

class MeshRenderer;

/// The longer the charge, the bigger and harder its fireball.
class BixelStaff : public ChargedWeapon {
public:
    Template fireBall;
    Ref<MeshRenderer> glowOrb;
    float maxDmg = 3;      // on top of 1
    float maxScale = 1.5f; // likewise

    void OnCreate() override;

protected:
    virtual Color OrbColor(float charge) const;
    /// Its colour from a shot until the next charge.
    virtual Color SpentColor() const { return OrbColor(0); }

private:
    void ShowDraw(float seconds) override;
    void Relax() override;
    float Fire() override;

    float chargeAmount = 0;
    bool fired = false; // since the charge began
};

/// Its fireballs carry a `BurnTrigger`.
class FireStaff : public BixelStaff {
public:
    Color darkRed, red;

private:
    Color OrbColor(float charge) const override { return Lerp(darkRed, red, charge); }
    /// Glowing hot.
    Color SpentColor() const override { return Color::red; }
};

} // namespace tolvenar
