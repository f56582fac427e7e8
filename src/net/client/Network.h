#pragma once

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/math/Quat.h"
#include "net/client/NetworkListener.h"

#include <cstdint>

namespace tolvenar {

class NetworkView;
class SceneObject;
class Template;
struct NetworkSettings;

/// Since the engine started.
struct NetworkStats {
    int refusedCalls = 0;     ///< from the wrong sender; in honest play only a race for ownership causes one
    int unknownViewCalls = 0; ///< normal while someone is joining
    int malformedPayloads = 0;
    int refusedTakeOvers = 0;    ///< of a view that another machine keeps; in honest play, only of a thing
                                 ///< that the taker had not heard was held
    std::uint64_t bytesSent = 0; ///< on this connection, IP and UDP headers included
    std::uint64_t bytesReceived = 0;
};

/// The client of the room service. Answers come as NetworkListener callbacks at the start of a later frame, except that
/// leaving a room, and entering one offline, are complete and reported when the call returns.
namespace Network {

// The connection

/// Throws when a public embedded service cannot start.
void Configure(const NetworkSettings& settings);
/// Leaves offline mode, or replaces the present connection. Once connected, it joins the default lobby.
void Connect(std::string_view gameVersion);
void Disconnect();
/// The same rooms without a socket or other players. Switching leaves the room and, unreported, any connection.
void SetOffline(bool offline);
bool IsOffline();
/// Online and greeted; false in offline mode.
bool IsConnected();
DisconnectReason LastDisconnect();

/// While paused, calls, states and callbacks wait in order. A lost connection is still reported.
void PauseDispatch(bool paused);
/// Milliseconds to the service and back.
int Ping();
/// The service's clock in seconds.
double ServerTime();
int PlayersOnline();
NetworkStats Stats();

// Lobbies; there are none offline

void JoinLobby(std::string_view name = {});
void LeaveLobby();
bool InLobby();
/// The lobby last asked for; empty for the default one.
const std::string& LobbyName();
const List<RoomListing>& RoomList();

// Rooms

/// Both leave the present room first. Only the service checks a password, and it is never listed.
void CreateRoom(std::string_view name, const RoomOptions& options = {}, std::string_view password = {});
void JoinRoom(std::string_view name, std::string_view password = {});
/// Any public room of the lobby with a free seat. Does nothing while in a room or on the way into one.
void JoinRandomRoom();
/// Also withdraws a join that is under way. Destroys the objects with allocated view ids, then joins the default lobby.
void LeaveRoom();
/// The master's: the service puts the player out of the room, whether or not its machine leaves when asked to. The
/// others hear that it left; it hears OnPutOutOfRoom.
void Kick(Player player);
bool InRoom();
const std::string& RoomName();
/// On this machine only.
void RenameRoom(std::string_view name);
int RoomCapacity();
const Properties& RoomProperties();
/// Both show here at once. In a room, only the master's writes count.
void SetRoomProperties(const Properties& changes);
void SetRoomOpen(bool open);

// Players

/// There is always one, in a room or not.
const Player& LocalPlayer();
/// In order of arrival; empty outside a room.
const List<Player>& Players();
/// The player who has been in the room longest; nobody outside a room.
Player Master();
bool IsMaster();
void SetNickName(std::string_view name);
/// The local player's: `{{"K", 0}, {"team", "bixel"}}`. They show here at once, and elsewhere before any later call.
void SetPlayerProperties(const Properties& changes);
void RemovePlayerProperty(std::string_view key);

// Views and calls

/// An id owned by the local player, or by the room; 0 outside a room.
int AllocateViewId();
int AllocateRoomViewId();
/// Every view with an id, by id.
List<Ref<NetworkView>> Views();

/// Lets `Create` make that template, here and on other machines.
void RegisterTemplate(const Template& recipe);
/// Makes a registered template on every machine, late joiners included. Its views belong to the local player.
SceneObject& Create(std::string_view templateName, Vec3 position, Quat rotation);
/// The master's clean-up after a match: every object with an allocated view id goes, on every machine, and buffered
/// calls and takeovers are forgotten.
void DestroyAll();

/// Inside a call's handler: who sent it.
Player Sender();
/// Inside a call's handler that turns its sender or its arguments down: counts that.
void RefuseCall();

} // namespace Network
} // namespace tolvenar
