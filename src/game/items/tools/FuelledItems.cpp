/*
 * Runs a burning routine from the press of a button until its release, an empty tank or a drop.
 * FuelledItem keeps the fuel, gauge and sound, and calls SetLit() and Burn() for what the subclass
 * does with the flames. All endings go through StopFly(), which puts the flames out and frees the
 * holder's slot.
 */
#include "game/items/tools/FuelledItems.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/characters/bixel/Bixel.h"
#include "game/items/triggers/TriggerBixel.h"

namespace tolvenar {
namespace {

constexpr float burnRate = 0.1f;   // tanks a second
constexpr float rearmTime = 0.25f; // seconds between two bites of the flames

void SetPlaying(ParticleSystem& effect, bool playing) { playing ? effect.Play() : effect.Stop(); }

} // namespace

void FuelledItem::DeclareCalls(Calls<FuelledItem>& calls) {
    calls.Inherit<Item>();
    calls.Add("StopFly", &FuelledItem::StopFly, From::Owner);
}

void FuelledItem::OnCreate() {
    Item::OnCreate();
    fuelAmount = fullTank = fuel->LocalScale().y;
}

// The gauge stops at zero but `fuelAmount` may go below it, which Fly() takes as the sign to
// destroy the item. A gauge that starts at height 1 lasts ten seconds at 0.1 a second.
void FuelledItem::SetFuel(float amount) {
    fuelAmount = amount;
    fuel->SetLocalScale(fuel->LocalScale().WithY(std::max(amount, 0.f)));
}

void FuelledItem::UseItem(Vec3) {
    if (!flying) flying = Start(Fly());
}

Routine FuelledItem::Fly() {
    SetLit(true);
    while (fuelAmount > 0) {
        sound->PlayUnlessPlaying();
        Burn();
        SetFuel(fuelAmount - burnRate * Time::Delta());
        co_await NextFrame();
        if (!IsButtonUp()) continue;
        netView->Call("StopFly", To::All);
        break;
    }
    StopFly();
    if (fuelAmount < 0 && IsMine()) netView->Call("Destroy", To::All);
}

void FuelledItem::StopFly() {
    flying.Stop();
    sound->Stop();
    SetLit(false);
    FreeHoldersSlot();
}

void FuelledItem::Drop() {
    // Comes first, while there is still a holder whose slot can be freed.
    StopFly();
    Item::Drop();
}

void Jetpack::SetPosition() { HoldAt(myBixel->GetInnerBody(), Vec3::back); }

void Jetpack::SetLit(bool lit) {
    SetPlaying(*leftFlames, lit);
    SetPlaying(*rightFlames, lit);
}

void Jetpack::Burn() {
    RigidBody& body = *myBixel->rb;
    // A frame of 0.02 s adds 0.8 to the climb; from 25 up there is no push.
    if (body.Velocity().y < fastestClimb) body.AddForce(Vec3::up * (thrust * Time::Delta()), ForceMode::VelocityChange);
}

void FlameThrower::OnCreate() {
    FuelledItem::OnCreate();
    gunRest = gun->Parent();
}

void FlameThrower::SetPosition() {
    HoldAt(myBixel->GetInnerBody(), Vec3::back);
    gun->SetParentKeepingLocal(myBixel->rightHandItemPos);
}

void FlameThrower::SetLit(bool lit) {
    SetPlaying(*flames, lit);
    sinceArmed = 0;
    lit ? ArmForHolder(*damage) : damage->Disarm();
}

void FlameThrower::Burn() {
    sinceArmed += Time::Delta();
    // SetLit() arms the damage anew and resets the count. With frames of 0.1 s that happens at
    // 0.3, the first sum above 0.25.
    if (sinceArmed > rearmTime) SetLit(true);
}

void FlameThrower::Drop() {
    gun->SetParentKeepingLocal(gunRest);
    FuelledItem::Drop();
}

} // namespace tolvenar
