/*
 * Adapts the aircraft to hovering, with velocity taken from the whole steering vector, so no input
 * means no movement. The rider is made invisible on boarding and visible again on leaving, and one
 * missile leaves each of the three pods per shot.
 */
#include "game/vehicles/air/Helicopter.h"

#include "game/characters/bixel/Bixel.h"

namespace tolvenar {
namespace {

constexpr float mainRotorSpeed = 720, tailRotorSpeed = 360; // degrees a second

} // namespace

Helicopter::Helicopter() {
    lerpSpeed = 4;
    bank = 25;
}

void Helicopter::DeclareCalls(Calls<Helicopter>& calls) {
    calls.Inherit<Aircraft>();
    calls.Add("ShootMissiles", &Helicopter::ShootMissiles, From::Owner);
}

void Helicopter::EquipVehicle() {
    Aircraft::EquipVehicle();
    myBixel->GoInvis();
}

void Helicopter::DropVehicle() {
    Aircraft::DropVehicle();
    myBixel->GoUninvis();
}

void Helicopter::Settle() {
    Aircraft::Settle();
    // Has to come after the base call, which switches gravity off for a craft left in the air.
    SetApplyGravity(true);
}

Vec3 Helicopter::Move() const { return Quat::LookRotation(object.Forward()) * Steering() * speed; }

void Helicopter::SpinRotors() const {
    propellor->Rotate(Vec3::up * (mainRotorSpeed * Time::Delta()));
    backPropellor->Rotate(Vec3::right * (tailRotorSpeed * Time::Delta()));
}

void Helicopter::ShootMissiles(Vec3 dir) {
    if (myBixel) PlaySound(secondary);
    for (const auto& pod : {missileOnePos, missileTwoPos, missileThreePos}) Launch(secondary, pod->Position(), dir);
}

} // namespace tolvenar
