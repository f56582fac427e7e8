/*
 * Keeps the list of items within reach, picks which one to take, and hides or shows body and item
 * parts to suit what is held. Volumes entered and left feed interactables, GetClosestItem prunes
 * it whenever it is asked, and Interact drops what is held, then takes the closest. Drop and Equip
 * are sent to all machines, and Take first claims ownership of the item.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/characters/bixel/Bixel.h"
#include "game/match/MenuManager.h"
#include "game/vehicles/Vehicle.h"

namespace tolvenar {
namespace {

constexpr float markerHeight = 3;
constexpr float idleButtonAlpha = 0.25f;

void Show(const List<Ref<MeshRenderer>>& renderers, bool shown) {
    for (const auto& renderer : renderers)
        if (renderer) renderer->SetEnabled(shown);
}

/// Over a ride, where its health bar would be.
Vec3 MarkerSpot(const Item& item) {
    return item.healthBar ? item.healthBar->object.Parent()->Position()
                          : item.object.Position() + Vec3::up * markerHeight;
}

} // namespace

Ref<Vehicle> Bixel::RiddenVehicle() const { return heldItem.As<Vehicle>(); }

bool Bixel::IsRiding() const { return heldItem && heldItem->isVehicle; }

void Bixel::ComeIntoReach(Collider& volume) {
    const auto item = volume.object.GetInParents<Item>();
    if (!item || !item->CanBeTakenBy(*this) || !interactables.AddOnce(item)) return;
    item->OutlineItem();
    UpdatePickupUI();
    if (item->isPowerUp) Interact();
}

void Bixel::LeaveReach(Collider& volume) {
    if (const auto item = volume.object.GetInParents<Item>()) Forget(item);
}

void Bixel::Forget(Ref<Item> item) {
    if (interactables.Remove(item)) item->DeactivateOutline();
    UpdatePickupUI();
}

void Bixel::ForgetInteractables() {
    for (const auto& item : std::exchange(interactables, {}))
        if (item) item->DeactivateOutline();
    UpdatePickupUI();
}

Ref<Item> Bixel::GetClosestItem() {
    // Asking for the closest also tidies the list: items that are gone or can no longer be taken
    // leave it here, losing their outline.
    interactables.RemoveIf([this](const Ref<Item>& item) {
        const bool gone = !item || !item->CanBeTakenBy(*this);
        if (gone && item) item->DeactivateOutline();
        return gone;
    });
    const auto closest = std::ranges::min_element(interactables, {}, [this](const Ref<Item>& item) {
        return Distance(item->object.Position(), object.Position());
    });
    return closest != interactables.end() ? *closest : nullptr;
}

void Bixel::UpdatePickupUI() {
    if (!IsLocalHuman()) return;
    const auto closest = GetClosestItem();
    pickupUI->SetActive(static_cast<bool>(closest));
    // While shown, the marker has no parent, so it stays over the item as the Bixel walks; hidden,
    // it hangs on the Bixel again.
    pickupUI->SetParent(closest ? Ref<SceneObject>() : object);
    if (closest) pickupUI->SetPosition(MarkerSpot(*closest));
    if (const auto button = MenuManager::instance->mobilePickup) button->SetAlpha(closest ? 1 : idleButtonAlpha);
}

void Bixel::Interact() {
    // Chosen before the drop, or the item just put down could be the closest and come straight
    // back into the hands.
    const auto closest = GetClosestItem();
    if (DropHeldItem() && closest && closest->CanBeTakenBy(*this)) Take(*closest);
    UpdatePickupUI();
}

void Bixel::InteractSpecific(int itemId) {
    const auto item = NetworkView::Find<Item>(itemId);
    if (!item) return Log::Error("BAD EQUITP");
    if (DropHeldItem() && item->CanBeTakenBy(*this)) Take(*item);
}

void Bixel::ForceInteract() {
    if (IsMine() && !IsOutOfAction()) Interact();
}

bool Bixel::DropHeldItem() {
    if (heldItem && heldItem->CanDrop()) heldItem->netView->Call("Drop", To::All);
    // True also when nothing was held. After a drop it is true only if the call above has already
    // emptied heldItem on this machine.
    return !heldItem;
}

void Bixel::Take(Item& item) {
    if (!item.netView->Owner().IsLocal()) item.netView->TakeOver();
    item.netView->Call("Equip", To::All, ViewId());
    if (IsRiding())
        ForgetInteractables(); // a rider hears nothing of what it leaves behind
    else
        Forget(item);
}

void Bixel::ShowFirstSlot() const {
    const auto image = SlotImage(ATTZERO);
    if (!image) return;
    // Whatever is held in the hands is shown by the one picture for a held item; a ride may show its own.
    const bool ownPicture = heldItem && heldItem->isVehicle && heldItem->myIcon;
    image->picture = ownPicture ? heldItem->myIcon : images[heldItem ? ITEM : ATTZERO];
}

void Bixel::ChangeStateOnInteract(bool state) { Show(disableOnItem, state); }

void Bixel::ChangeStateOnInteractVehicle(bool state) {
    // Set by ledges too: StartClimbing passes false, so a hanging Bixel counts as inVehicle and
    // KnockBack leaves it alone.
    inVehicle = !state;
    Show(disableOnVehicle, state);
}

void Bixel::ChangeEnableItem(bool state) {
    // Parts hidden earlier are shown first, so hiding twice in a row loses none of them.
    Show(std::exchange(hiddenItemParts, {}), true);
    if (state || !heldItem) return;
    hiddenItemParts = heldItem->object.GetAllInChildren<MeshRenderer>();
    // Parts that were already switched off are left out, or they would appear when the rest is
    // shown again.
    hiddenItemParts.RemoveIf([](const Ref<MeshRenderer>& part) { return !part->IsEnabled(); });
    Show(hiddenItemParts, false);
}

void Bixel::SetModelShown(bool shown) const { bodyParts.body->SetActive(shown); }

Routine Bixel::VehicleCamZoomOut(float zoomFactor) {
    co_await NextFrame();
    // A frame later the Bixel may be out of action or the camera taken elsewhere, and then the
    // view is left alone.
    if (!IsOutOfAction() && cam->object.Parent() == cameraPoint) PlaceCamera(zoomFactor);
}

void Bixel::Teleport(Vec3 position) { (IsRiding() ? heldItem->object : object).SetPosition(position); }

} // namespace tolvenar
