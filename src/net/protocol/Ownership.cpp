/*
 * Stores only the exceptions: a view without an entry in `transfers` belongs to whom its id
 * implies, or to the room once that player is gone.
 */
#include "net/protocol/Ownership.h"

#include "net/protocol/ViewIds.h"

#include <algorithm>

namespace tolvenar {

void Ownership::AddPlayer(int player) { players.push_back(player); }

void Ownership::RemovePlayer(int player) {
    std::erase(players, player);
    for (auto& [view, owner] : transfers)
        if (owner == player) owner = viewIds::room;
    // The player must be out of `players` by now, as that changes the implied owners. If 3 held a
    // view of 2's and leaves, the entry stays, naming the room, while 2 is present, and goes if 2
    // has left too.
    std::erase_if(transfers, [&](const auto& entry) { return entry.second == ImpliedOwnerOf(entry.first); });
}

void Ownership::Transfer(int view, int owner) {
    if (owner == ImpliedOwnerOf(view))
        transfers.erase(view);
    else
        transfers[view] = owner;
}

int Ownership::OwnerOf(int view) const {
    const auto found = transfers.find(view);
    return found == transfers.end() ? ImpliedOwnerOf(view) : found->second;
}

std::size_t Ownership::CountTakenBy(int player) const {
    return std::ranges::count_if(transfers, [&](const auto& entry) { return entry.second == player; });
}

int Ownership::ImpliedOwnerOf(int view) const {
    const int first = viewIds::FirstOwner(view);
    return std::ranges::find(players, first) == players.end() ? viewIds::room : first;
}

} // namespace tolvenar
