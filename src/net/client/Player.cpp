/*
 * Answers questions about a player from its shared record, or from one blank static record when it
 * has none, so that reading through Record needs no null check.
 */
#include "net/client/Player.h"

#include "net/client/Network.h"
#include "net/client/detail/RoomRoster.h"

namespace tolvenar {

int Player::Id() const { return Record().id; }

const std::string& Player::NickName() const { return Record().profile.nickName; }

bool Player::IsLocal() const { return *this == Network::LocalPlayer(); }

// Outside a room the master is nobody too, and without the record test a default Player would
// equal it.
bool Player::IsMaster() const { return record && *this == Network::Master(); }

bool Player::IsInRoom() const { return Record().inRoom; }

bool Player::Has(std::string_view key) const { return Record().profile.properties.Has(key); }

int Player::GetInt(std::string_view key, int fallback) const {
    return Record().profile.properties.GetInt(key, fallback);
}

std::string Player::GetText(std::string_view key) const { return Record().profile.properties.GetText(key); }

const PlayerRecord& Player::Record() const {
    static const PlayerRecord nobody;
    return record ? *record : nobody;
}

} // namespace tolvenar
