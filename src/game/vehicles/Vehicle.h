#pragma once

#include "game/items/triggers/TriggerBixelPool.h"
#include "game/vehicles/Ride.h"
#include "game/world/pools/GeneralPool.h"

namespace tolvenar {

/// A ride that has three attacks of its own, and comes back some time after it is destroyed.
class Vehicle : public Ride {
public:
    struct VehicleAttack {
        float cooldown = 1;
        Picture pic;
        TriggerBixelPool projectilePool;
        Ref<AudioSource> sound;
        GeneralPool effectPool;        // a machine gun's impacts
        Ref<SceneObject> staticEffect; // shown while a shield or boost lasts
    };
    /// Indices into `vehicleAttacks`.
    static constexpr int primary = 0, secondary = 1, shift = 2;

    bool canRespawn = true;
    float respawnTime = 45; // seconds
    List<VehicleAttack> vehicleAttacks = List<VehicleAttack>(3);
    Ref<SceneObject> toFlip; // the visible body of one that can flip

    static void DeclareCalls(Calls<Vehicle>& calls);

    // The rider's inputs, on a human rider's machine only; they send the vehicle's own calls.
    virtual void AttackZero(Vec3 /*dir*/) {}
    virtual void AttackOne(Vec3 /*dir*/) {}
    virtual void ShiftMove(Vec3 /*aimPoint*/) {}

    void Equip(int id) override;
    void UseItem(Vec3) override {}
    void Drop() override;
    void DisableMe() override;
    void SendSpawnCall(Player joiner) const override;
    void LoseHealth(int amount, Vec3 position, Vec3 dir, int attacker) override;
    virtual void Respawn();
    /// Where it comes back; at first, where it was placed.
    void SetHome(const Pose& pose) { start = pose; }

    void OnCreate() override;

protected:
    /// Acts only on the rider's machine.
    void FireMachineGun(const SceneObject& muzzle, Vec3 dir, int damage);
    virtual void SpawnMachineGunEffects(Vec3 hitPos);
    void PlaySound(int attack) const;
    /// One of the attack's projectiles, in the rider's name.
    void Launch(int attack, Vec3 position, Vec3 dir);
    /// Shows the attack's effect, and waits until its time is up.
    Routine ShowEffect(int attack, float seconds);
    /// Ignores hits for a while.
    void RaiseShield(int attack, float seconds);

    // Flips (VehicleFlips.cpp). A class that can flip declares the "Flip" call.
    void SendFlip() const;
    void Flip(int direction);
    /// While a roll lasts, drives the body along it and returns true.
    bool FollowFlip(float speed) const;

private:
    /// A flyer can be left where nobody can walk to it, such as in deep water.
    void ReturnIfStranded();
    Routine RespawnTimer();
    Routine Roll(Vec3 heading, float degrees);
    Routine BackwardLoop();
    void EndFlip();

    Pose start;
    RoutineHandle respawnTimer, strandedCheck, shield, flip;
    Vec3 flipDirection; // zero except during a roll
};

} // namespace tolvenar
