/*
 * Turns the network views of a spawned object into a list of ids and back, and judges lists that
 * other players send. Allocating and assigning walk the views through one helper, so the id at
 * place i belongs to view i wherever the hierarchy is the same. The checks only read.
 */
#include "game/match/network/ViewIdLists.h"

#include "net/client/Network.h"
#include "net/client/NetworkView.h"

#include <algorithm>

namespace tolvenar {
namespace {

List<Ref<NetworkView>> ViewsOf(SceneObject& spawned) { return spawned.GetAllInChildren<NetworkView>(Search::All); }

} // namespace

List<int> ViewIdsOf(SceneObject& spawned) {
    List<int> ids;
    for (const Ref<NetworkView>& view : ViewsOf(spawned)) ids.Add(view->Id());
    return ids;
}

List<int> AllocateViewIds(SceneObject& spawned, ViewHolder holder, int most) {
    List<int> ids;
    for (const Ref<NetworkView>& view : ViewsOf(spawned)) {
        // The default of -1 never equals a count, so every view gets an id; with 1, only the first
        // does.
        if (ids.Count() == most) break;
        ids.Add(holder == ViewHolder::Room ? Network::AllocateRoomViewId() : Network::AllocateViewId());
        view->SetId(ids.back());
    }
    return ids;
}

void AssignViewIds(SceneObject& spawned, const List<int>& ids) {
    const List<Ref<NetworkView>> views = ViewsOf(spawned);
    for (int i = 0; i < std::min(views.Count(), ids.Count()); ++i) views[i]->SetId(ids[i]);
}

bool AreFreeViewIds(const List<int>& ids) {
    // The count turns down a list such as 7, 7, where both entries are still free.
    const auto isFree = [&](int id) { return NetworkView::IsFreeId(id) && std::ranges::count(ids, id) == 1; };
    return !ids.empty() && std::ranges::all_of(ids, isFree);
}

bool MakesAll(const Player& player, const List<int>& ids) {
    return player && std::ranges::all_of(ids, [&](int id) { return NetworkView::MakerOf(id) == player; });
}

bool DecidesFor(const Player& player, const List<int>& ids) {
    const auto decides = [&](int id) {
        return NetworkView::MakerOf(id) == player || NetworkView::ControllerOf(id) == player;
    };
    return player && std::ranges::all_of(ids, decides);
}

} // namespace tolvenar
