/*
 * Gives a ride its attacks, a shield and a way back after destruction. The rider's machine traces
 * machine gun shots and deals their damage, then a call shows the impact on every machine.
 * Destruction starts a countdown on each machine, and whichever owns the vehicle once it is over
 * sends Respawn to all. A flyer left out of reach comes back through the same call.
 */
#include "game/vehicles/Vehicle.h"

#include "engine/audio/AudioSource.h"
#include "engine/navigation/Navigation.h"
#include "engine/ui/Image.h"
#include "game/characters/bixel/Bixel.h"
#include "game/items/triggers/StatusTriggers.h"
#include "game/items/triggers/TriggerBixel.h"
#include "game/match/MenuManager.h"
#include "game/match/network/NetworkSpawner.h"

namespace tolvenar {
namespace {

constexpr float walkingReach = 6;

} // namespace

void Vehicle::DeclareCalls(Calls<Vehicle>& calls) {
    calls.Inherit<Ride>();
    calls.Add("Respawn", &Vehicle::Respawn, From::Owner);
    calls.Add("SpawnMachineGunEffects", &Vehicle::SpawnMachineGunEffects, From::Owner);
}

void Vehicle::OnCreate() {
    Ride::OnCreate();
    // Read after Ride::OnCreate, which levels a fixed ride, so that home is the settled pose.
    start = object.WorldPose();
}

void Vehicle::Equip(int id) {
    Ride::Equip(id);
    if (!IsHeldByLocalHuman()) return;
    const auto& slots = MenuManager::instance->attackImages;
    slots[Bixel::ATTZERO]->picture = vehicleAttacks[primary].pic;
    slots[Bixel::ATTONE]->picture = vehicleAttacks[secondary].pic;
    slots[Bixel::SHIFT]->picture = vehicleAttacks[shift].pic;
}

void Vehicle::Drop() {
    // Has to come before Ride::Drop, while the rider is still set.
    if (IsHeldByLocalHuman()) myBixel->SetUpInGameMenu();
    Ride::Drop();
    strandedCheck.Stop();
    // Each drop starts the wait afresh, so an earlier drop cannot cut a later one short.
    if (footing == Footing::Air) strandedCheck = After(respawnTime, [this] { ReturnIfStranded(); });
}

void Vehicle::ReturnIfStranded() {
    // Everything is asked when the wait is over, as the flyer may have been boarded, destroyed or
    // passed to another owner since. A destroyed one is left to its own timer.
    if (IsMine() && used && !occupied && !destroyed && !Navigation::Sample(mainCol->object.Position(), walkingReach))
        netView->Call("Respawn", To::All);
}

void Vehicle::DisableMe() {
    EndFlip();
    Item::DisableMe();
    // Being disabled again during the countdown does not restart it. Respawn stops the timer,
    // which lets the next destruction start a new one.
    if (canRespawn && !respawnTimer) respawnTimer = Start(RespawnTimer());
}

Routine Vehicle::RespawnTimer() {
    // Every machine counts, a joiner's too, and then stands by: the owner may be gone without anyone knowing it yet.
    co_await Seconds(respawnTime);
    while (destroyed && !IsMine()) co_await NextFrame();
    // The loop also ends when another machine's Respawn has already arrived, so destroyed is
    // checked once more.
    if (destroyed) netView->Call("Respawn", To::All);
}

void Vehicle::Respawn() {
    if (WasOvertaken()) netView->Call("Respawn", To::Others);
    Release();
    respawnTimer.Stop();
    // Cleared before Settle, because Remount does nothing for a destroyed ride.
    destroyed = used = false;
    lastHit = environment;
    health = maxHealth;
    ShowHealth(healthBar, healthText);
    HideBar();
    object.MoveTo(start.position, start.rotation);
    rb->SetKinematic(false);
    rb->SetVelocity({});
    // Follows the move, since it levels the ride where it now stands, puts a carried one back on
    // its mounting and makes a fixed body kinematic again.
    Settle();
    SetEnabled(true);
}

void Vehicle::SendSpawnCall(Player joiner) const {
    List<int> viewIds;
    // A seated rider is a child of the vehicle, so his views are left out of its list.
    for (const auto& view : object.GetAllInChildren<NetworkView>(Search::All))
        if (!myBixel || !view->object.IsWithin(myBixel->object)) viewIds.Add(view->Id());
    // Where it is created is where it will respawn. Its present place follows with its state.
    NetworkSpawner::instance->netView->Call("NetworkSpawnItemRPC", joiner, itemSpawnId, viewIds, start.position);
}

void Vehicle::LoseHealth(int amount, Vec3 position, Vec3 dir, int attacker) {
    // The running routine is itself the shield's state: hits count again once it ends.
    if (!shield) Ride::LoseHealth(amount, position, dir, attacker);
}

void Vehicle::FireMachineGun(const SceneObject& muzzle, Vec3 dir, int damage) {
    // Without this, every machine that runs the attack would deal the damage again.
    if (!IsRiderHere()) return;
    const RaycastHit hit = Shoot(muzzle.Position(), dir);
    if (!hit) return;
    TriggerBixel::DamageChecker(myBixel->team, *hit.collider, myBixel->ViewId(), true, damage, hit.point);
    netView->Call("SpawnMachineGunEffects", To::All, hit.point);
}

void Vehicle::SpawnMachineGunEffects(Vec3 hitPos) {
    GeneralPool& impacts = vehicleAttacks[primary].effectPool;
    if (!impacts.toSpawn) return Network::RefuseCall(); // it has no machine gun
    PlaySound(primary);
    impacts.GetPooledObject().MoveTo(hitPos, {});
}

void Vehicle::PlaySound(int attack) const {
    if (const auto& source = vehicleAttacks[attack].sound) source->Play();
}

void Vehicle::Launch(int attack, Vec3 position, Vec3 dir) {
    if (myBixel) myBixel->GetPooledObject(vehicleAttacks[attack].projectilePool, position, Quat::LookRotation(dir));
}

Routine Vehicle::ShowEffect(int attack, float seconds) {
    PlaySound(attack);
    vehicleAttacks[attack].staticEffect->SetActive(true);
    co_await Seconds(seconds);
    vehicleAttacks[attack].staticEffect->SetActive(false);
}

void Vehicle::RaiseShield(int attack, float seconds) {
    vehicleAttacks[attack].staticEffect->Get<DestroyProjectile>()->team = team;
    // An older routine left running would hide the new shield early: with 5 seconds each, raised
    // at 0 and 3, it would go at 5 instead of 8.
    shield.Stop();
    shield = Start(ShowEffect(attack, seconds));
}

} // namespace tolvenar
