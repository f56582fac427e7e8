#include "net/client/detail/ViewTable.h"

#include "engine/scene/Scenes.h"
#include "net/client/detail/Listeners.h"
#include "net/protocol/ViewIds.h"

namespace tolvenar {
namespace {

void TellOwnerChanged(const Ref<NetworkView>& view) {
    if (view) TellListenersOn(view->object, &NetworkListener::OnOwnerChanged);
}

} // namespace

Ref<NetworkView> ViewTable::Find(int id) const {
    const auto found = views.find(id);
    return found == views.end() ? nullptr : found->second;
}

List<Ref<NetworkView>> ViewTable::All() const {
    List<Ref<NetworkView>> all;
    for (const auto& [id, view] : views)
        if (view) all.Add(view);
    std::ranges::sort(all, {}, [](const Ref<NetworkView>& view) { return view->id; });
    return all;
}

int ViewTable::ControllerOf(int id) const { return ActingFor(ownership.OwnerOf(id)); }

int ViewTable::MakerOf(int id) const { return ActingFor(ownership.ImpliedOwnerOf(id)); }

int ViewTable::ActingFor(int owner) const { return owner == viewIds::room ? roster.Master().Id() : owner; }

void ViewTable::Assign(NetworkView& view, int id) {
    const Ref<NetworkView> holder = Find(id);
    if (holder == &view) return;
    if (holder) throw std::invalid_argument(fmt::format("the view id {} belongs to \"{}\"", id, holder->object.name));
    if (id < 0) throw std::invalid_argument(fmt::format("{} is no view id", id));
    if (Find(view.id) == &view) views.erase(view.id);
    view.id = id;
    if (id != 0) views[id] = view;
    view.keptFromTheStart = view.kept && id != 0;
    const bool wasMine = view.mine;
    // Whoever took its id over before it was made loses it to the maker's Keep, so it is the maker's here at once.
    if (view.kept && id != 0 && MakesFirst(id) && ControllerOf(id) != roster.Local().Id())
        ownership.Transfer(id, roster.Local().Id());
    Refresh(view);
    // Refresh has noted one that has just become this machine's.
    if (view.kept && id != 0 && view.mine && wasMine) dueKeeps.push_back(id);
    ++revision;
}

void ViewTable::AssignSceneIds(const Scene& scene, std::string_view sceneName) {
    std::erase_if(views, [](const auto& entry) { return !entry.second; });
    ++revision;
    // A block for each scene, so that a call meant for a map never lands on a view of the menu.
    constexpr int blocks = (viewIds::firstAllocated - viewIds::firstScene) / viewIds::perScene;
    const int first = viewIds::firstScene + static_cast<int>(CallTable::KeyOf(sceneName) % blocks) * viewIds::perScene;
    int count = 0;
    for (const Ref<SceneObject>& root : scene.Roots()) {
        for (const Ref<NetworkView>& view : root->GetAllInChildren<NetworkView>(Search::All)) {
            if (count == viewIds::perScene) return Log::Error("The scene \"{}\" has too many network views", sceneName);
            const int id = first + count++;
            if (view->id == 0 && !Find(id)) Assign(*view, id);
        }
    }
}

int ViewTable::Allocate(bool forRoom) {
    if (!roster.InRoom()) return 0;
    const int first = viewIds::BlockStart(roster.Local().Id(), forRoom);
    for (int tries = 0; tries < viewIds::perBlock; ++tries) {
        int& offset = nextOffset[forRoom];
        const int id = first + std::exchange(offset, (offset + 1) % viewIds::perBlock);
        if (!Find(id)) return id;
    }
    throw std::length_error("all of this player's view ids are in use");
}

void ViewTable::EnterRoom(const std::vector<messages::OwnerChanged>& transfers) {
    for (const Player& player : roster.Players()) AddPlayer(player);
    for (const auto& [view, owner] : transfers) ownership.Transfer(view, roster.Find(owner).Id());
    for (const Ref<NetworkView>& view : All()) Refresh(*view);
}

void ViewTable::ExitRoom() {
    DestroyAllocated();
    ownership = {};
    unconfirmedClaims.clear();
    for (const Ref<NetworkView>& view : All()) Refresh(*view);
}

void ViewTable::RemovePlayer(const Player& player, bool wasMaster) {
    for (const Ref<NetworkView>& view : All())
        if (view && view->owner == player)
            TellListenersOn(view->object, [&](NetworkListener& listener) { listener.OnOwnerLeft(player); });

    ownership.RemovePlayer(player.Id());
    List<Ref<NetworkView>> passed;
    for (const Ref<NetworkView>& view : All()) {
        const bool wasMine = view->mine;
        if (Refresh(*view) || (wasMaster && !view->owner)) passed.Add(view);
        // The service goes on keeping what the leaver kept until this machine says otherwise.
        if (view->mine && !wasMine && !view->kept) dueKeeps.push_back(view->id);
    }
    std::ranges::for_each(passed, TellOwnerChanged);
}

void ViewTable::Claim(int id) {
    ++unconfirmedClaims[id];
    Transfer(id, roster.Local().Id());
}

void ViewTable::Apply(const messages::OwnerChanged& change) {
    if (!roster.Find(change.owner) || viewIds::IsFixed(change.view) ||
        ownership.Transfers().size() > limits::takenViewsPerRoom + unconfirmedClaims.size())
        throw ProtocolError("a view cannot have been taken over");

    const auto claim = unconfirmedClaims.find(change.view);
    // The service gives a view that its maker kept as it made it back to it, however the takeover came before the keep.
    // Anyone else who keeps a view, and the maker who keeps it later, may have been too late to, and the taker has it.
    if (const Ref<NetworkView> view = Find(change.view); view && KeptAsMade(*view) && view->mine &&
                                                         MakesFirst(change.view) && claim == unconfirmedClaims.end() &&
                                                         change.owner != roster.Local().Id())
        return Log::Warning("\"{}\" stays ours: player {} may not take it over", view->object.name, change.owner);
    if (claim == unconfirmedClaims.end()) return Transfer(change.view, change.owner);
    // Our own claim comes later in the service's order, so whatever precedes it is already overruled.
    if (change.owner == roster.Local().Id() && --claim->second == 0) unconfirmedClaims.erase(claim);
}

void ViewTable::Refused(const messages::TakeOverRefused& refusal) {
    if (refusal.owner != viewIds::room && !roster.Find(refusal.owner))
        throw ProtocolError("a view cannot have stayed with that player");
    const auto claim = unconfirmedClaims.find(refusal.view);
    if (claim == unconfirmedClaims.end()) return; // from a room that we have left since
    if (--claim->second > 0) return;              // a later claim is still to be answered
    unconfirmedClaims.erase(claim);
    Transfer(refusal.view, refusal.owner);
}

void ViewTable::ForgetTransfers() {
    ownership.ForgetTransfers();
    for (const auto& [id, count] : unconfirmedClaims) ownership.Transfer(id, roster.Local().Id());
    for (const Ref<NetworkView>& view : All())
        if (view && Refresh(*view)) TellOwnerChanged(view);
}

void ViewTable::DestroyAllocated() {
    for (const Ref<NetworkView>& view : All()) {
        if (!viewIds::IsAllocated(view->id)) continue;
        views.erase(view->id);
        view->mine = false;
        view->object.Destroy();
    }
}

bool ViewTable::Refresh(NetworkView& view) const {
    const Player owner = roster.Find(ownership.OwnerOf(view.id));
    const bool mine = owner ? owner == roster.Local() : roster.IsMaster();
    const bool changed = owner != view.owner || mine != view.mine;
    if (view.kept && mine && !view.mine) dueKeeps.push_back(view.id);
    view.owner = owner;
    view.mine = mine;
    return changed;
}

void ViewTable::Transfer(int id, int owner) {
    ownership.Transfer(id, owner);
    if (const Ref<NetworkView> view = Find(id); view && Refresh(*view)) TellOwnerChanged(view);
}

} // namespace tolvenar
