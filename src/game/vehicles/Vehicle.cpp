#include "game/vehicles/Vehicle.h"

#include "engine/ui/Image.h"
#include "game/characters/bixel/Bixel.h"
#include "game/match/MenuManager.h"

namespace tolvenar {

void Vehicle::DeclareCalls(Calls<Vehicle>& calls) {
    calls.Inherit<Item>();
    calls.Add("Respawn", &Vehicle::Respawn, From::Owner);
}

void Vehicle::OnCreate() {
    Item::OnCreate();
    start = object.WorldPose();
}

void Vehicle::Equip(int id) {
    Item::Equip(id);
    if (!IsHeldByLocalHuman()) return;
    const auto& slots = MenuManager::instance->attackImages;
    slots[Bixel::ATTZERO]->picture = vehicleAttacks[primary].pic;
    slots[Bixel::ATTONE]->picture = vehicleAttacks[secondary].pic;
    slots[Bixel::SHIFT]->picture = vehicleAttacks[shift].pic;
}

void Vehicle::Drop() {
    if (IsHeldByLocalHuman()) myBixel->SetUpInGameMenu();
    Item::Drop();
}

void Vehicle::DisableMe() {
    Item::DisableMe();
    // Every machine counts, a joiner's too, because any of them may own the wreck by the end.
    if (!canRespawn || respawnTimer) return;
    respawnTimer = After(respawnTime, [this] {
        if (IsMine()) netView->Call("Respawn", To::All);
    });
}

void Vehicle::Respawn() {
    Release();
    respawnTimer.Stop();
    destroyed = used = false;
    lastHit = environment;
    health = maxHealth;
    ShowHealth(healthBar, healthText);
    HideBar();
    object.MoveTo(start.position, start.rotation);
    rb->SetKinematic(false);
    rb->SetConstraints(parked);
    SetEnabled(true);
}

} // namespace tolvenar
