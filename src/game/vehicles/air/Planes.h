#pragma once

#include "game/vehicles/air/Aircraft.h"

namespace tolvenar {

/// Always flies forward, and banks to slip sideways.
class Airplane : public Aircraft {
public:
    bool CanDrop() const override { return !IsLiftingOff(); }

protected:
    Airplane() { lerpSpeed = 2.5f; }

    Vec3 Move() const override;
    void SpinRotors() const override;
    /// The share of `speed` that the forward input asks for.
    float Throttle() const;
};

/// The fighter: a machine gun and a pair of missiles.
class BixelPlane : public Airplane {
public:
    Ref<SceneObject> missileOnePos, missileTwoPos;
    Ref<Collider> pickUp; // a wider reach, for the first boarding only

    BixelPlane() { hop = 0; }
    static void DeclareCalls(Calls<BixelPlane>& calls);

    void AttackOne(Vec3 dir) override { netView->Call("ShootMissiles", To::All, dir); }

private:
    void EquipVehicle() override;
    void Drive() override;
    Quat RiderPosture() const override { return toFlip->Rotation(); }
    bool CrashesInto(const SceneObject& other) const override;
    void ShootMissiles(Vec3 dir);
};

/// Drops its bombs straight down; the rider lies on top.
class Bomber : public Airplane {
public:
    TriggerBixelPool bombPool;

    void AttackOne(Vec3 dir) override { netView->Call("UseItem", To::All, dir); }
    void UseItem(Vec3) override;
    void Drop() override;

private:
    Quat RiderPosture() const override { return toFlip->Rotation() * Quat::Euler(80, 0, 0); }
};

} // namespace tolvenar
