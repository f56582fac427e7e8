#pragma once

#include "net/client/NetworkView.h"
#include "net/client/detail/RoomRoster.h"
#include "net/protocol/Ownership.h"
#include "net/protocol/ViewIds.h"

#include <unordered_map>

namespace tolvenar {

class Scene;

/// This machine's views by id, and who owns each.
class ViewTable {
public:
    explicit ViewTable(const RoomRoster& roster) : roster(roster) {}

    Ref<NetworkView> Find(int id) const;
    List<Ref<NetworkView>> All() const;
    /// The player who decides for that id, whether the view exists here or not.
    int ControllerOf(int id) const;
    /// The player who makes views of that id: the one whose own block holds it, or else the master.
    int MakerOf(int id) const;
    /// Changes whenever a view or a scene has appeared.
    int Revision() const { return revision; }

    void Assign(NetworkView& view, int id);
    void AssignSceneIds(const Scene& scene, std::string_view sceneName);
    int Allocate(bool forRoom);

    // The roster has changed already when these are called.
    void EnterRoom(const std::vector<messages::OwnerChanged>& transfers);
    void ExitRoom();
    void AddPlayer(const Player& player) { ownership.AddPlayer(player.Id()); }
    void RemovePlayer(const Player& player, bool wasMaster);

    /// Ahead of the service, whose `OwnerChanged` confirms it.
    void Claim(int id);
    void Apply(const messages::OwnerChanged& change);
    void Refused(const messages::TakeOverRefused& refusal);
    /// Whether this machine decides for the view as it is made, whoever may have named its id since.
    bool MakesFirst(int id) const {
        return roster.InRoom() && viewIds::FirstController(id, roster.Master().Id()) == roster.Local().Id();
    }
    /// Whether the view has been kept since it got its id, as a body is: then its maker takes it back from whoever
    /// named its id first. One kept later, such as an item by its holder, goes to whoever reached the service first.
    static bool KeptAsMade(const NetworkView& view) { return view.kept && view.keptFromTheStart; }
    /// The kept views that have become this machine's, or got an id, since the last time.
    std::vector<int> TakeDueKeeps() { return std::exchange(dueKeeps, {}); }
    void ForgetTransfers();
    void DestroyAllocated();

private:
    /// The player who acts for that owner: itself, or the master for the room.
    int ActingFor(int owner) const;
    /// Whether the owner, or this machine's standing, has changed.
    bool Refresh(NetworkView& view) const;
    void Transfer(int id, int owner);

    const RoomRoster& roster;
    std::unordered_map<int, Ref<NetworkView>> views;
    Ownership ownership;
    std::map<int, int> unconfirmedClaims; // by view id
    int nextOffset[2] = {};               // in the local player's two blocks of ids
    int revision = 0;
    mutable std::vector<int> dueKeeps;
};

} // namespace tolvenar
