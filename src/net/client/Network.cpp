/*
 * Gives game code plain functions for networking and keeps no state here: each call reaches the
 * one Client, directly or through a neighbouring function. Queries read what the client holds at
 * that moment, from its lobby, room, roster or link, while commands are handed on to it. Functions
 * that change part of a room or profile fill in the other part themselves, because the client
 * takes both together.
 */
#include "net/client/Network.h"

#include "net/client/detail/Client.h"
#include "net/protocol/PlainText.h"

namespace tolvenar::Network {

void Configure(const NetworkSettings& settings) { Client::Get().Configure(settings); }
void Connect(std::string_view gameVersion) { Client::Get().Connect(gameVersion); }
void Disconnect() { Client::Get().Disconnect(); }
void SetOffline(bool offline) { Client::Get().SetOffline(offline); }
bool IsOffline() { return Client::Get().mode == Client::Mode::Offline; }
bool IsConnected() { return Client::Get().mode == Client::Mode::Connected; }
DisconnectReason LastDisconnect() { return Client::Get().lastDisconnect; }

void PauseDispatch(bool paused) { Client::Get().paused = paused; }
int Ping() { return Client::Get().Measure().ping; }
double ServerTime() { return Client::Get().ServerTime(); }
int PlayersOnline() { return Client::Get().playersOnline; }

// Works on a copy: the counters come from the client, and the two byte totals are then overwritten
// with the link's own measurements.
NetworkStats Stats() {
    NetworkStats stats = Client::Get().stats;
    const ServiceLink::Measurements link = Client::Get().Measure();
    stats.bytesSent = link.bytesSent;
    stats.bytesReceived = link.bytesReceived;
    return stats;
}

void JoinLobby(std::string_view name) { Client::Get().JoinLobby(name); }
void LeaveLobby() { Client::Get().LeaveLobby(); }
bool InLobby() { return Client::Get().lobby.joined; }
const std::string& LobbyName() { return Client::Get().lobby.name; }
// A reference to the client's own list, so copy it to keep entries past a later change.
const List<RoomListing>& RoomList() { return Client::Get().lobby.rooms; }

void CreateRoom(std::string_view name, const RoomOptions& options, std::string_view password) {
    Client::Get().CreateRoom(name, options, password);
}
void JoinRoom(std::string_view name, std::string_view password) { Client::Get().JoinRoom(name, password); }
void JoinRandomRoom() { Client::Get().JoinRandomRoom(); }
void LeaveRoom() { Client::Get().LeaveRoom(); }
void Kick(Player player) { Client::Get().Kick(player); }
bool InRoom() { return Client::Get().roster.InRoom(); }
const std::string& RoomName() { return Client::Get().room.name; }
// Sets the name that this client holds and passes nothing on, unlike the setters for properties
// and openness below.
void RenameRoom(std::string_view name) { Client::Get().room.name = name; }
int RoomCapacity() { return Client::Get().room.capacity; }
const Properties& RoomProperties() { return Client::Get().room.properties; }
// The open flag goes along with the changes, so the current one is repeated to leave it as it is.
void SetRoomProperties(const Properties& changes) { Client::Get().UpdateRoom({Client::Get().room.open, changes}); }
// The reverse case: an empty set of changes goes with the new flag.
void SetRoomOpen(bool open) { Client::Get().UpdateRoom({open, {}}); }

const Player& LocalPlayer() { return Client::Get().roster.Local(); }
const List<Player>& Players() { return Client::Get().roster.Players(); }
Player Master() { return Client::Get().roster.Master(); }
bool IsMaster() { return Client::Get().roster.IsMaster(); }
// The name is passed through PlainText with the nickname limit first, so what is sent may differ
// from what was given. The empty properties change nothing else.
void SetNickName(std::string_view name) { Client::Get().UpdateProfile({PlainText(name, limits::nickName), {}}); }
void SetPlayerProperties(const Properties& changes) {
    // Repeats the current nickname, since an update carries both.
    Client::Get().UpdateProfile({LocalPlayer().NickName(), changes});
}
// A removal is itself a change: a property with a key and no value.
void RemovePlayerProperty(std::string_view key) { SetPlayerProperties({Property(key)}); }

// The flag tells the two kinds of id apart: false for a view of this player's, true for one that
// belongs to the room.
int AllocateViewId() { return Client::Get().views.Allocate(false); }
int AllocateRoomViewId() { return Client::Get().views.Allocate(true); }
List<Ref<NetworkView>> Views() { return Client::Get().views.All(); }

void RegisterTemplate(const Template& recipe) { Client::Get().calls.Register(recipe); }
SceneObject& Create(std::string_view templateName, Vec3 position, Quat rotation) {
    return Client::Get().calls.Create(templateName, position, rotation);
}
void DestroyAll() { Client::Get().DestroyAll(); }

// For use inside a handler, to check a sender against the call's arguments, as the buff and fire
// zones do.
Player Sender() { return Client::Get().calls.Sender(); }
// Only counts the refusal for Stats; it does not stop the handler, which must return by itself
// before it changes anything.
void RefuseCall() { ++Client::Get().stats.refusedCalls; }

} // namespace tolvenar::Network
