#include "engine/render/Camera.h"
#include "game/characters/bixel/Bixel.h"
#include "game/items/Item.h"
#include "game/match/network/NetworkSpawner.h"

namespace tolvenar {
namespace {

constexpr int none = -1;

} // namespace

void Bixel::ConnectedPlayerLoaded(Player joiner) {
    NetworkSpawner::instance->netView->Call("NetworkSpawnBixelRPC", joiner, bixelId, ViewId(), AnimatorViewId(),
                                            object.Position());
    const bool spawnedItem = heldItem && heldItem->WasSpawned();
    if (spawnedItem) heldItem->SendSpawnCall(joiner);
    // A body that still lies there is dead, even if this machine missed the hit that killed it.
    const int healthLeft = dead ? std::min(health, 0) : health;
    netView->Call("SyncBixel", joiner, team, skinId, isBot ? botId : none, isBot, heldItem ? heldItem->ViewId() : none,
                  spawnedItem ? heldItem->itemSpawnId : none, heldItem ? heldItem->object.Position() : Vec3::zero,
                  disableDead, healthLeft);
    if (crawling) netView->Call("StartCrawling", joiner);
    SendBuffs(joiner);
}

void Bixel::SyncBixel(int teamId, int skin, int seat, bool makeBot, int heldItemId, int /*itemSpawnId*/, Vec3 itemPos,
                      bool parked, int currentHealth) {
    if (!IsSane(currentHealth)) return Network::RefuseCall();
    if (makeBot) MakeBot(teamId, seat);
    Initialize(teamId, skin);
    if (const auto item = NetworkView::Find<Item>(heldItemId);
        item && item->netView->Controller() == Network::Sender()) {
        item->object.SetPosition(itemPos);
        item->GiveTo(*this);
    }
    if (!dead && (parked || currentHealth <= 0)) FallDead();
    if (parked) DisableMe();
    SyncMe(currentHealth);
}

void Bixel::OnOwnerLeft(Player) {
    if (isBot) return; // the new master plays it on
    LeavePlay();
    object.DestroyNow();
}

void Bixel::OnDestroy() {
    // Leaving the room takes every character at once, and the map's things, with their routines, stay a while longer.
    if (heldItem) heldItem->Release();
    // These two spend part of their lives outside the hierarchy.
    if (pickupUI) pickupUI->Destroy();
    if (cam) cam->object.Destroy();
}

} // namespace tolvenar
