#pragma once

#include "game/vehicles/Vehicle.h"

namespace tolvenar {

/// Lifts off when boarded, turns after the rider's view, and is wrecked by whatever it touches. Left in the air, it
/// flies straight on.
class Aircraft : public Vehicle {
public:
    float speed = 20;
    Ref<SceneObject> propellor; // optional
    Ref<AudioSource> engine;    // optional

    static void DeclareCalls(Calls<Aircraft>& calls);

    void AttackZero(Vec3 dir) override { FireMachineGun(*projectilePos, dir, gunDamage); }
    void UseItem(Vec3 dir) override { AttackZero(dir); }
    void ShiftMove(Vec3) override { SendFlip(); }
    void DisableMe() override;
    void Respawn() override;

    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;

protected:
    static constexpr int gunDamage = 2;

    Aircraft() { footing = Footing::Air; }

    void EquipVehicle() override;
    void DropVehicle() override;
    void Drive() override;
    void Settle() override;
    /// The velocity that the rider's input asks for.
    virtual Vec3 Move() const = 0;
    /// Each frame in the air, on every machine.
    virtual void SpinRotors() const {}
    virtual bool CrashesInto(const SceneObject& other) const;
    bool IsLiftingOff() const { return static_cast<bool>(liftingOff); }

    float bank = 75; // degrees of roll at full sideways input
    float hop = 4;   // how far boarding raises it, clear of the ground

private:
    Routine LiftOff();

    RoutineHandle liftingOff;
};

} // namespace tolvenar
