#pragma once

#include "game/items/Item.h"

namespace tolvenar {

class ParticleSystem;

/// Burns fuel for as long as the button is held, and is destroyed when there is none left.
class FuelledItem : public Item {
public:
    Ref<SceneObject> fuel; // the gauge; its height at the start is a full tank
    float fuelAmount = 0;

    static void DeclareCalls(Calls<FuelledItem>& calls);

    void UseItem(Vec3 dir) final;
    void Drop() override;

    void OnCreate() override;

protected:
    virtual void SetLit(bool lit) = 0;
    /// Each frame while it is lit.
    virtual void Burn() = 0;

private:
    float Usage() const override { return fullTank - fuelAmount; }
    void SyncUsage(float usage) override { SetFuel(fullTank - std::max(usage, 0.f)); }
    void SetFuel(float amount);

    Routine Fly();
    void StopFly();

    float fullTank = 0;
    RoutineHandle flying;
};

class Jetpack : public FuelledItem {
public:
    Ref<ParticleSystem> leftFlames, rightFlames;
    float thrust = 40;       // units per second squared
    float fastestClimb = 25; // units per second

    void SetPosition() override;

private:
    void SetLit(bool lit) override;
    void Burn() override;
};

class FlameThrower : public FuelledItem {
public:
    Ref<ParticleSystem> flames;
    Ref<SceneObject> gun; // held out, while the tanks are worn on the back
    Ref<TriggerBixel> damage;

    void SetPosition() override;
    void Drop() override;

    void OnCreate() override;

private:
    void SetLit(bool lit) override;
    void Burn() override;

    Ref<SceneObject> gunRest; // the gun's parent while nobody holds it
    float sinceArmed = 0;
};

} // namespace tolvenar
