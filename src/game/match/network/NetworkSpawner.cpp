/*
 * Creates a match's characters, creatures, power-ups and items on every machine. The spawning
 * machine first looks in a pool for a parked object with the same index; failing that, it creates
 * one from a template, allocates view ids, and sends index, ids and position to the others, whose
 * RPC methods make their copies through CreateCopy. The index travels instead of the template, so
 * the template lists must have the same order on every machine. Santas have no pool and are
 * created anew each time. Late joiners are sent the parked creatures once they have loaded.
 */
#include "game/match/network/NetworkSpawner.h"

#include "engine/core/Log.h"
#include "game/bots/creatures/AIBot.h"
#include "game/characters/bixel/Bixel.h"
#include "game/items/Item.h"
#include "game/match/GameManager.h"
#include "game/match/Singleton.h"
#include "game/match/network/BixelNetworkManager.h"
#include "game/santa/Santa.h"
#include "net/client/Network.h"
#include "net/client/NetworkView.h"

namespace tolvenar {
namespace {

/// The character's own, and its animator's.
constexpr int viewsOfACharacter = 2;

// Items and creatures are told that they were spawned; an object with neither component passes
// through unchanged.
SceneObject& MarkSpawned(SceneObject& spawned) {
    if (const Ref<Item> item = spawned.Get<Item>()) item->SetSpawned();
    if (const Ref<AIBot> creature = spawned.Get<AIBot>()) creature->SetSpawned();
    return spawned;
}

/// Whether the sender may name those ids for a new object.
using NamingRule = bool (*)(const Player& sender, const List<int>& ids);

// For calls with an index that names no template, or with ids that the sender may not name. Calls
// that merely come at the wrong moment are dropped without this.
SceneObject* Refused() {
    Network::RefuseCall();
    return nullptr;
}

/// Another machine's object; null when the call is dropped. One that is here already is normal: a late joiner can hear
/// of it twice. Nobody takes a character or a creature over, so only their makers name their ids.
SceneObject* CreateCopy(const List<Template>& templates, int index, const List<int>& viewIds, Vec3 position,
                        NamingRule mayName) {
    if (!templates.HasIndex(index)) return Refused();
    // A call can arrive when no match runs, or name ids that are not free. Neither speaks against
    // the sender, so there is no RefuseCall.
    if (!GameManager::instance->inGame || !AreFreeViewIds(viewIds)) return nullptr;
    // Checked before anything is created, so that a refused call leaves no object behind.
    if (!mayName(Network::Sender(), viewIds)) return Refused();
    SceneObject& copy = MarkSpawned(templates[index].Create(position));
    // The shared ids make this copy and the sender's object one and the same for later calls.
    AssignViewIds(copy, viewIds);
    return &copy;
}

/// An item's maker and every machine that copies it say how many views it has, and how many ids they gave out or got.
void LogIdCounts(SceneObject& item, const List<int>& ids) { Log::Info("{} {}", ViewIdsOf(item).Count(), ids.Count()); }

} // namespace

void NetworkSpawner::Pool::Add(Ref<NetworkView> view, int index) {
    // A view that is parked already keeps its first entry and index.
    for (const Entry& entry : parked)
        if (entry.view == view) return;
    parked.Add({view, index});
}

void NetworkSpawner::Pool::Remove(Ref<NetworkView> view) {
    parked.RemoveIf([&](const Entry& entry) { return entry.view == view; });
}

Ref<NetworkView> NetworkSpawner::Pool::Take(int index) {
    // Entries of every index are cleared here, not just those of the one asked for: a view may be
    // gone by now, or belong to another machine, and neither can be used again from here.
    parked.RemoveIf([](const Entry& entry) { return !entry.view || !entry.view->IsMine(); });
    // `entry` is a copy because Remove erases the element that a reference would point to.
    // Returning right after that keeps the loop from going on over the changed list.
    for (const Entry entry : parked) {
        if (entry.index != index) continue;
        Remove(entry.view);
        return entry.view;
    }
    // An empty result tells the caller to create a new object.
    return {};
}

void NetworkSpawner::DeclareCalls(Calls<NetworkSpawner>& calls) {
    // Any player may spawn, so the sender is judged in CreateCopy, by the ids that the call names.
    calls.Add("NetworkSpawnBixelRPC", &NetworkSpawner::NetworkSpawnBixelRPC, From::Anyone);
    calls.Add("NetworkSpawnSantaRPC", &NetworkSpawner::NetworkSpawnSantaRPC, From::Anyone);
    calls.Add("NetworkSpawnAIBotRPC", &NetworkSpawner::NetworkSpawnAIBotRPC, From::Anyone);
    calls.Add("NetworkSpawnPowerUpRPC", &NetworkSpawner::NetworkSpawnPowerUpRPC, From::Anyone);
    calls.Add("NetworkSpawnItemRPC", &NetworkSpawner::NetworkSpawnItemRPC, From::Anyone);
}

void NetworkSpawner::OnCreate() { ClaimInstance(*this); }

List<Ref<NetworkView>> NetworkSpawner::Pool::Views() const {
    List<Ref<NetworkView>> views;
    for (const Entry& entry : parked)
        if (entry.view) views.Add(entry.view);
    return views;
}

void NetworkSpawner::OnPlayerJoinedRoom(Player joiner) {
    // Those parked now may be used again while the joiner loads, and those that fall meanwhile will not answer for
    // themselves, being dead: all of them must be there before they are next used.
    GameManager::instance->WaitForPlayerToLoad(joiner, this, 0, [this, joiner, parkedThen = aiBotPool.Views()] {
        // Asked only after the wait: whoever is the master by then sends, even if another was when
        // the player joined.
        if (!Network::IsMaster()) return;
        // The lambda is not mutable, so its captured list is copied before more views are added.
        List<Ref<NetworkView>> parked = parkedThen;
        // If A was parked at the join and B has fallen since, the joiner is sent A and B, each
        // once.
        for (const auto& view : aiBotPool.Views())
            if (!parked.Contains(view)) parked.Add(view);
        for (const auto& view : parked) {
            // A view listed at the join may be gone by now, and is then skipped.
            const Ref<AIBot> bot = view ? view->object.Get<AIBot>() : nullptr;
            if (!bot) continue;
            // This goes first, since the joiner needs the object before "SetDead" or its present
            // state can apply to it.
            bot->SendSpawnCall(joiner);
            if (bot->dead)
                view->Call("SetDead", joiner);
            else // it was used again while the joiner loaded
                bot->ConnectedPlayerLoaded(joiner);
        }
    });
}

void NetworkSpawner::ClearPools() {
    for (Pool* pool : {&bixelPool, &bixelBotPool, &powerUpPool, &aiBotPool, &itemPool}) pool->Clear();
}

Bixel& NetworkSpawner::NetworkSpawnBixel(int selectedBixel, Vec3 position) {
    return SpawnBixelFrom(bixelPool, selectedBixel, position, false, BixelNetworkManager::GetNetworkTeam());
}

Bixel& NetworkSpawner::NetworkSpawnBixelBot(int selectedBixel, Vec3 position) {
    return SpawnBixelFrom(bixelBotPool, selectedBixel, position, true, -1); // "MakeBot" brings the team
}

Bixel& NetworkSpawner::SpawnBixelFrom(Pool& pool, int selectedBixel, Vec3 position, bool isBot, int team) {
    const Ref<NetworkView> parked = pool.Take(selectedBixel);
    // The creation call carries neither `isBot` nor `team`; they matter only to a parked bixel,
    // through "EnableMe".
    if (!parked)
        return *CreateCharacter("NetworkSpawnBixelRPC", bixels, selectedBixel, position, ViewHolder::LocalPlayer)
                    .Get<Bixel>();
    // Every machine has its copy already, under the same ids, so reviving it needs no new ones.
    parked->Call("EnableMe", To::All, isBot, team, position);
    // The template's rotation is restored as well, as the bixel may have turned during its last
    // life.
    parked->object.MoveTo(position, bixels[selectedBixel].Prototype().Rotation());
    return *parked->object.Get<Bixel>();
}

Santa& NetworkSpawner::NetworkSpawnSanta(int selectedSanta, Vec3 position) {
    return *CreateCharacter("NetworkSpawnSantaRPC", santas, selectedSanta, position, ViewHolder::LocalPlayer)
                .Get<Santa>();
}

Santa& NetworkSpawner::NetworkSpawnSantaBot(int selectedSanta, Vec3 position) {
    // The room holds a bot, so it is not tied to the player whose machine creates it.
    return *CreateCharacter("NetworkSpawnSantaRPC", santas, selectedSanta, position, ViewHolder::Room).Get<Santa>();
}

// Both character RPCs take index, view id, animator id and position, and the arguments sent here
// must keep that order.
SceneObject& NetworkSpawner::CreateCharacter(std::string_view call, const List<Template>& templates, int index,
                                             Vec3 position, ViewHolder holder) {
    SceneObject& character = templates[index].Create(position);
    // The call has places for exactly two ids, hence the stated count.
    const List<int> ids = AllocateViewIds(character, holder, viewsOfACharacter);
    netView->Call(call, To::Others, index, ids[0], ids[1], position);
    return character;
}

NetworkView& NetworkSpawner::CreateWithOneView(std::string_view call, const List<Template>& templates, int index,
                                               Vec3 position, ViewHolder holder) {
    // Marked here just as CreateCopy marks it on the other machines.
    SceneObject& spawned = MarkSpawned(templates[index].Create(position));
    netView->Call(call, To::Others, index, AllocateViewIds(spawned, holder, 1)[0], position);
    return *spawned.Get<NetworkView>();
}

AIBot& NetworkSpawner::NetworkSpawnAIBot(int selectedBot, Vec3 position) {
    const Ref<NetworkView> parked = aiBotPool.Take(selectedBot);
    if (!parked)
        return *CreateWithOneView("NetworkSpawnAIBotRPC", aiCharacters, selectedBot, position, ViewHolder::Room)
                    .object.Get<AIBot>();
    // For creatures, "EnableMe" carries no position, so the place is set separately on the next
    // line.
    parked->Call("EnableMe", To::All);
    parked->object.SetPosition(position);
    return *parked->object.Get<AIBot>();
}

NetworkView& NetworkSpawner::NetworkSpawnPowerUp(int selectedPowerUp, Vec3 position) {
    // A parked power-up is returned without being enabled or moved here; `position` is used only
    // for a new one.
    if (const Ref<NetworkView> parked = powerUpPool.Take(selectedPowerUp)) return *parked;
    return CreateWithOneView("NetworkSpawnPowerUpRPC", powerUps, selectedPowerUp, position, ViewHolder::LocalPlayer);
}

Item& NetworkSpawner::NetworkSpawnItem(int selectedItem, Vec3 position) {
    if (const Ref<NetworkView> parked = itemPool.Take(selectedItem)) return *parked->object.Get<Item>();
    SceneObject& item = MarkSpawned(items[selectedItem].Create(position));
    // No count is stated, as items may differ in their number of views. For the same reason the
    // call sends the whole list.
    const List<int> ids = AllocateViewIds(item, ViewHolder::LocalPlayer);
    LogIdCounts(item, ids);
    netView->Call("NetworkSpawnItemRPC", To::Others, selectedItem, ids, position);
    return *item.Get<Item>();
}

void NetworkSpawner::NetworkSpawnBixelRPC(int selectedBixel, int viewId, int animatorId, Vec3 position) {
    CreateCopy(bixels, selectedBixel, {viewId, animatorId}, position, MakesAll);
}

void NetworkSpawner::NetworkSpawnSantaRPC(int selectedSanta, int viewId, int animatorId, Vec3 position) {
    CreateCopy(santas, selectedSanta, {viewId, animatorId}, position, MakesAll);
}

void NetworkSpawner::NetworkSpawnAIBotRPC(int selectedBot, int viewId, Vec3 position) {
    CreateCopy(aiCharacters, selectedBot, {viewId}, position, MakesAll);
}

void NetworkSpawner::NetworkSpawnPowerUpRPC(int selectedPowerUp, int viewId, Vec3 position) {
    // The rule is DecidesFor, as for items, and not the MakesAll of characters and creatures,
    // which nobody takes over.
    CreateCopy(powerUps, selectedPowerUp, {viewId}, position, DecidesFor);
}

void NetworkSpawner::NetworkSpawnItemRPC(int selectedItem, List<int> viewIds, Vec3 position) {
    // Null means that the call was dropped, and then there is no item whose views could be
    // counted.
    if (SceneObject* item = CreateCopy(items, selectedItem, viewIds, position, DecidesFor)) LogIdCounts(*item, viewIds);
}

} // namespace tolvenar
