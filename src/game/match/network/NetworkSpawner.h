#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/match/network/ViewIdLists.h"
#include "net/client/Calls.h"
#include "net/client/NetworkListener.h"

namespace tolvenar {

class AIBot;
class Bixel;
class Item;
class NetworkView;
class Santa;

/// Creates characters, creatures and items on every machine with the same view ids, and reuses parked ones.
class NetworkSpawner : public Component, public NetworkListener {
public:
    static inline Ref<NetworkSpawner> instance;

    /// This machine's parked objects of one kind, each with the index of its template.
    class Pool {
    public:
        /// Changes nothing when the view is in the pool already.
        void Add(Ref<NetworkView> view, int index);
        void Remove(Ref<NetworkView> view);
        /// Takes out the oldest of that template; absent when there is none.
        Ref<NetworkView> Take(int index);
        List<Ref<NetworkView>> Views() const;
        void Clear() { parked.clear(); }

    private:
        struct Entry {
            Ref<NetworkView> view;
            int index;
        };
        List<Entry> parked;
    };

    /// Alike on every machine, because a spawn call carries only the index.
    List<Template> bixels, santas, powerUps, items, aiCharacters;
    Ref<NetworkView> netView;

    static void DeclareCalls(Calls<NetworkSpawner>& calls);

    Bixel& NetworkSpawnBixel(int selectedBixel, Vec3 position);
    Bixel& NetworkSpawnBixelBot(int selectedBixel, Vec3 position);
    Santa& NetworkSpawnSanta(int selectedSanta, Vec3 position);
    Santa& NetworkSpawnSantaBot(int selectedSanta, Vec3 position);
    AIBot& NetworkSpawnAIBot(int selectedBot, Vec3 position);
    /// A reused power-up or item stays where it was parked until the caller moves or equips it.
    NetworkView& NetworkSpawnPowerUp(int selectedPowerUp, Vec3 position);
    Item& NetworkSpawnItem(int selectedItem, Vec3 position);

    void AddBixelToPool(Ref<NetworkView> view, int index) { bixelPool.Add(view, index); }
    void AddBixelToBotPool(Ref<NetworkView> view, int index) { bixelBotPool.Add(view, index); }
    void AddToPowerUpPool(Ref<NetworkView> view, int index) { powerUpPool.Add(view, index); }
    void AddToAIBotPool(Ref<NetworkView> view, int index) { aiBotPool.Add(view, index); }
    void AddToItemPool(Ref<NetworkView> view, int index) { itemPool.Add(view, index); }
    void RemoveBixelFromPool(Ref<NetworkView> view) { bixelPool.Remove(view); }
    void RemoveBixelFromBotPool(Ref<NetworkView> view) { bixelBotPool.Remove(view); }
    void RemoveFromPowerUpPool(Ref<NetworkView> view) { powerUpPool.Remove(view); }
    void RemoveFromBotPool(Ref<NetworkView> view) { aiBotPool.Remove(view); }
    void RemoveFromItemPool(Ref<NetworkView> view) { itemPool.Remove(view); }
    void ClearPools();

    // What the other machines run; an owner also sends these to a late joiner. A bad index or a view id that is in
    // use drops the call. A character's `animatorId` goes to the second view in its hierarchy.
    void NetworkSpawnBixelRPC(int selectedBixel, int viewId, int animatorId, Vec3 position);
    void NetworkSpawnSantaRPC(int selectedSanta, int viewId, int animatorId, Vec3 position);
    void NetworkSpawnAIBotRPC(int selectedBot, int viewId, Vec3 position);
    void NetworkSpawnPowerUpRPC(int selectedPowerUp, int viewId, Vec3 position);
    void NetworkSpawnItemRPC(int selectedItem, List<int> viewIds, Vec3 position);

    void OnCreate() override;
    /// Parked creatures are inactive and cannot answer a joiner, nor can those that fall while it loads, and it must
    /// have them all before they are used again.
    void OnPlayerJoinedRoom(Player joiner) override;

private:
    Bixel& SpawnBixelFrom(Pool& pool, int selectedBixel, Vec3 position, bool isBot, int team);
    // Both create the object here, and send `call` to the others.
    SceneObject& CreateCharacter(std::string_view call, const List<Template>& templates, int index, Vec3 position,
                                 ViewHolder holder);
    NetworkView& CreateWithOneView(std::string_view call, const List<Template>& templates, int index, Vec3 position,
                                   ViewHolder holder);

    Pool bixelPool, bixelBotPool, powerUpPool, aiBotPool, itemPool;
};

} // namespace tolvenar
