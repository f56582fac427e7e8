#pragma once

#include "game/items/Item.h"
#include "game/items/triggers/TriggerBixelPool.h"
#include "game/world/pools/GeneralPool.h"

namespace tolvenar {

/// An item that is ridden, has three attacks of its own, and comes back some time after it is destroyed.
class Vehicle : public Item {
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

    Vehicle() { isVehicle = true; }
    static void DeclareCalls(Calls<Vehicle>& calls);

    // The rider's inputs, on a human rider's machine only; they send the vehicle's own calls.
    virtual void AttackZero(Vec3 /*dir*/) {}
    virtual void AttackOne(Vec3 /*dir*/) {}
    virtual void ShiftMove(Vec3 /*aimPoint*/) {}

    void Equip(int id) override;
    void UseItem(Vec3) override {}
    void SetPosition() override {}
    void Drop() override;
    void DisableMe() override;
    virtual void Respawn();

    void OnCreate() override;

private:
    Pose start;
    RoutineHandle respawnTimer;
};

} // namespace tolvenar
