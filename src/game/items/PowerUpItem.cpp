/*
 * Times a granted item and ends it. When the time is up, the holder's machine calls Drop on all
 * machines, and Drop goes on to Destroy if the item ends with its drop. Destroy releases the item,
 * and its owner's machine returns it to the pool.
 */
#include "game/items/PowerUpItem.h"

#include "engine/ui/Text.h"
#include "game/characters/bixel/Bixel.h"
#include "game/match/MenuManager.h"
#include "game/match/network/NetworkSpawner.h"

namespace tolvenar {

void PowerUpItem::OnFrame() {
    if (lifeTime == unlimited) return;
    // Runs on while nobody holds the item, so putting it down wins no time.
    powerUpTimer += Time::Delta();
    if (IsHeldByLocalHuman())
        MenuManager::instance->powerUpTime->SetNumber(static_cast<int>(std::lround(lifeTime - powerUpTimer)));
    if (powerUpTimer < lifeTime) return;
    if (myBixel && myBixel->IsMine())
        netView->Call("Drop", To::All);
    else if (!myBixel && resetInstant)
        Destroy(); // on a joiner that never learnt who held it
}

void PowerUpItem::Drop() {
    DropPowerUp(myBixel);
    Item::Drop();
    if (resetInstant) Destroy();
}

void PowerUpItem::Destroy() {
    // Drop and a direct call can both lead here; a second pass would put the same item into the
    // pool twice.
    if (std::exchange(destroyed, true)) return;
    Release();
    if (IsMine()) NetworkSpawner::instance->AddToPowerUpPool(netView, itemSpawnId);
    powerUpTimer = 0;
    DisableMe();
}

void PowerUpItem::SendSpawnCall(Player joiner) const {
    NetworkSpawner::instance->netView->Call("NetworkSpawnPowerUpRPC", joiner, itemSpawnId, ViewId(), object.Position());
}

} // namespace tolvenar
