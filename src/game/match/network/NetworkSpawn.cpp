#include "game/match/network/NetworkSpawn.h"

#include "game/items/Item.h"
#include "game/match/GameManager.h"
#include "net/client/Network.h"
#include "net/client/NetworkView.h"

namespace tolvenar {

void NetworkSpawn::DeclareCalls(Calls<NetworkSpawn>& calls) {
    // The master spawns, and someone else may have taken the spawner over, which nothing stops: the thing would then
    // stand on the master's machine alone.
    calls.Add("SpawnObject", &NetworkSpawn::SpawnObject, From::OwnerOrMaster);
}

SceneObject& NetworkSpawn::Spawn(Vec3 pos, Quat rot, ViewHolder holder) {
    const int drawn = Random::Range(0, toSpawn.Count());
    SceneObject& spawned = toSpawn[drawn].Create(pos, rot);
    if (const Ref<Item> item = spawned.Get<Item>()) item->SetSpawned();
    netView->Call("SpawnObject", To::Others, AllocateViewIds(spawned, holder), drawn, pos, rot);
    return spawned;
}

void NetworkSpawn::SpawnObject(List<int> ids, int rand, Vec3 pos, Quat rot) {
    if (!toSpawn.HasIndex(rand)) return Network::RefuseCall();
    if (!AreFreeViewIds(ids)) return;
    if (!DecidesFor(Network::Sender(), ids)) return Network::RefuseCall();
    SceneObject& spawned = toSpawn[rand].Create(pos, rot);
    // Marked on every machine, as whoever picks the item up must be able to recreate it for a late joiner.
    if (const Ref<Item> item = spawned.Get<Item>()) item->SetSpawned();
    AssignViewIds(spawned, ids);
}

void NetworkSpawn::OnPlayerJoinedRoom(Player player) {
    // Every machine waits, as the master may leave while the joiner loads.
    GameManager::instance->WaitForPlayerToLoad(player, this, 0, [this, player] {
        if (netView->IsMine()) ConnectedPlayerLoaded(player);
    });
}

} // namespace tolvenar
