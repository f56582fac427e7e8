/*
 * Keeps the room's players both as records by id and as a list in the order they were seated, and
 * changes the two together. Player handles share the records, so a handle held elsewhere sees
 * profile updates and learns when its player has left. The local record outlives rooms and has id
 * 0 outside them.
 */
#include "net/client/detail/RoomRoster.h"

#include "net/protocol/ViewIds.h"

namespace tolvenar {
namespace {

void Apply(messages::Profile& profile, const messages::Profile& changes) {
    profile.properties.Apply(changes.properties);
    profile.nickName = changes.nickName;
}

} // namespace

Player RoomRoster::Find(int id) const {
    const auto found = records.find(id);
    return found == records.end() ? Player() : Player(found->second);
}

Player RoomRoster::FindOrDeparted(int id) const {
    const Player player = Find(id);
    // Zero stays nobody. Any other id not in the room gets a fresh record that carries the id but
    // is not added to the roster.
    return player || id == 0 ? player : Player(std::make_shared<PlayerRecord>(id));
}

void RoomRoster::Enter(const std::vector<messages::PlayerJoined>& everyone) {
    // The last entry is this machine, so the list cannot be empty, and the size minus one below
    // would wrap around if it were.
    if (everyone.empty()) throw ProtocolError("a room has no players");
    try {
        for (const messages::PlayerJoined& other : std::span(everyone).first(everyone.size() - 1)) Add(other);
        Seat(localRecord, everyone.back().player); // its own profile may be newer than the service's copy
    } catch (const ProtocolError&) {
        // A bad entry, such as the third of four repeating an id, must not leave the first two
        // seated.
        Exit();
        throw;
    }
}

void RoomRoster::Exit() {
    for (const auto& [id, record] : records) record->inRoom = false;
    localRecord->id = 0;
    records.clear();
    players.clear();
}

Player RoomRoster::Add(const messages::PlayerJoined& joined) {
    const auto record = std::make_shared<PlayerRecord>();
    Apply(record->profile, joined.profile);
    return Seat(record, joined.player);
}

Player RoomRoster::Remove(int id) {
    // Remote throws for an unknown or local id before anything has changed. The handle returned
    // below keeps the record alive after it is erased.
    Remote(id).inRoom = false;
    const Player player = Find(id);
    players.Remove(player);
    records.erase(id);
    return player;
}

void RoomRoster::Update(int id, const messages::Profile& changes) { Apply(Remote(id).profile, changes); }

void RoomRoster::UpdateLocal(const messages::Profile& changes) { Apply(localRecord->profile, changes); }

Player RoomRoster::Seat(const std::shared_ptr<PlayerRecord>& record, int id) {
    // All checks come before the first change, so a refused player leaves the roster as it was.
    if (id <= 0 || id > viewIds::lastPlayer || records.contains(id) || players.Count() >= limits::roomCapacity)
        throw ProtocolError("a player cannot have joined");
    record->id = id;
    record->inRoom = true;
    records[id] = record;
    players.Add(Player(record));
    return players.back();
}

PlayerRecord& RoomRoster::Remote(int id) const {
    const auto found = records.find(id);
    // The local record is excluded so that messages about others cannot remove it or overwrite its
    // profile.
    if (found == records.end() || found->second == localRecord) throw ProtocolError("there is no such other player");
    return *found->second;
}

} // namespace tolvenar
