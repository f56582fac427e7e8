#pragma once

#include <cstddef>
#include <map>
#include <vector>

namespace tolvenar {

/// Who owns each view of a room. The service and every client keep one and feed it the same events.
class Ownership {
public:
    void AddPlayer(int player);
    /// What the player owned passes to the room.
    void RemovePlayer(int player);
    /// `owner` is a player of the room, or viewIds::room.
    void Transfer(int view, int owner);
    void ForgetTransfers() { transfers.clear(); }

    /// A player of the room, or viewIds::room.
    int OwnerOf(int view) const;
    /// The same, as the id's range has it, whoever has taken the view over.
    int ImpliedOwnerOf(int view) const;
    std::size_t CountTakenBy(int player) const;
    /// The views whose owner is not the one that their id implies.
    const std::map<int, int>& Transfers() const { return transfers; }

private:
    std::vector<int> players;
    std::map<int, int> transfers;
};

} // namespace tolvenar
