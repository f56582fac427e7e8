#pragma once

#include "engine/core/List.h"
#include "net/client/Player.h"
#include "net/protocol/Messages.h"

#include <map>

namespace tolvenar {

/// What a `Player` points at.
struct PlayerRecord {
    int id = 0;
    bool inRoom = false;
    messages::Profile profile;
};

/// The players of the room as this machine knows them. What cannot be true throws ProtocolError.
class RoomRoster {
public:
    bool InRoom() const { return !players.empty(); }
    const Player& Local() const { return local; }
    const messages::Profile& LocalProfile() const { return localRecord->profile; }
    const List<Player>& Players() const { return players; }
    Player Master() const { return InRoom() ? players.front() : Player(); }
    bool IsMaster() const { return InRoom() && players.front() == local; }
    /// Nobody when no player of the room has that id.
    Player Find(int id) const;
    /// A stand-in when that player has left, as the sender of a buffered call may have.
    Player FindOrDeparted(int id) const;

    /// The last of `everyone` is the local player.
    void Enter(const std::vector<messages::PlayerJoined>& everyone);
    void Exit();
    Player Add(const messages::PlayerJoined& joined);
    Player Remove(int id);
    void Update(int id, const messages::Profile& changes);
    void UpdateLocal(const messages::Profile& changes);

private:
    Player Seat(const std::shared_ptr<PlayerRecord>& record, int id);
    PlayerRecord& Remote(int id) const;

    const std::shared_ptr<PlayerRecord> localRecord = std::make_shared<PlayerRecord>();
    const Player local{localRecord};
    List<Player> players;
    std::map<int, std::shared_ptr<PlayerRecord>> records;
};

} // namespace tolvenar
