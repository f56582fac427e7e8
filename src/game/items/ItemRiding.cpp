#include "engine/ui/Image.h"
#include "game/Layers.h"
#include "game/characters/bixel/Bixel.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/items/Item.h"
#include "game/match/MenuManager.h"
#include "game/match/network/BixelNetworkManager.h"
#include "game/match/sync/RigidbodyMovementSync.h"

namespace tolvenar {

void Item::EquipVehicle() {
    // A Tank's hook may have caught the rider on this machine before word came that he had boarded, which his own
    // machine never saw: the seat holds him, and the hook's letting go later must not pull him out of it.
    myBixel->Unhooked();
    occupied = true;
    object.SetParent(nullptr);
    SetRidden(true);
    if (myBixel->IsMine()) {
        myBixel->HoldBody(true);
        myBixel->Start(myBixel->VehicleCamZoomOut(zoomFactor));
        rb->SetConstraints(Freeze::Rotation);
    } else {
        SetApplyGravity(false);
    }

    if (!IsHeldByLocalHuman())
        return ShowBar(myBixel->team == BixelNetworkManager::GetNetworkTeam() ? Color::green : Color::red);
    HideBar();
    MenuManager::instance->ActivateItemUI(myIcon);
    ShowHealthOnHud();
}

void Item::DropVehicle() {
    if (!myBixel) return;
    occupied = false;
    rb->SetVelocity({});
    rb->SetConstraints(parked);
    myBixel->object.SetParent(nullptr);
    myBixel->object.LookAlong(myBixel->object.Forward().Flat());
    SetRidden(false);
    if (!myBixel->IsMine()) SetApplyGravity(true);
    if (IsHeldByLocalHuman()) {
        myBixel->HoldBody(false);
        myBixel->Start(myBixel->VehicleCamZoomIn());
        MenuManager::instance->DeactivateItemUI();
    }
    ShowBar(Color::white);
}

void Item::SetRidden(bool ridden) const {
    // The pair's pose streams with the vehicle, and the rider is a passenger that nothing bumps into.
    myBixel->SetPassenger(ridden);
    if (const auto sync = object.Get<RigidbodyMovementSync>()) sync->SetEnabled(ridden);
}

void Item::SetBotVehicle() const {
    if (const auto walker = object.Get<RigidbodyMovement>()) walker->SetEnabled(false);
}

void Item::ShowBar(Color color) const {
    if (!healthBar) return;
    healthBar->color = color;
    healthBar->object.Parent()->SetActive(true);
}

void Item::HideBar() const {
    if (healthBar) healthBar->object.Parent()->SetActive(false);
}

} // namespace tolvenar
