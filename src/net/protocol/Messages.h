#pragma once

#include "net/protocol/Limits.h"
#include "net/protocol/Passwords.h"
#include "net/protocol/RoomTypes.h"
#include "net/protocol/Wire.h"

#include <variant>

/// Everything that a client and the service say to each other; docs/protocol.md tells the story. Each message lists
/// its fields once, in `Fields`, with the bounds that the reading side enforces. Integers are never negative.
namespace tolvenar::messages {

struct Profile {
    std::string nickName;
    Properties properties;
    void Fields(auto& io) { io(nickName, limits::nickName)(properties); }
};

// From a client. A `ticket` is echoed by the answer, so that the client can tell the answer to a withdrawn request.

struct Hello {
    int protocol = protocolVersion;
    std::string application;
    std::string gameVersion;
    void Fields(auto& io) { io(protocol)(application, limits::identifier)(gameVersion, limits::identifier); }
};

struct UpdateProfile {
    Profile changes;
    void Fields(auto& io) { io(changes); }
};

struct JoinLobby {
    int ticket = 0;
    std::string name;
    void Fields(auto& io) { io(ticket)(name, limits::identifier); }
};

struct LeaveLobby {
    void Fields(auto&) {}
};

struct CreateRoom {
    int ticket = 0;
    std::string name;
    RoomOptions options;
    Bytes sealedPassword; ///< empty for a public room
    void Fields(auto& io) {
        io(ticket)(name, limits::roomName)(options.lobby, limits::identifier)(options.capacity, limits::roomCapacity);
        io(options.visible)(options.open)(options.properties);
        io(options.listedKeys, limits::listedKeys, limits::propertyKey)(sealedPassword, sealedPasswordSize);
    }
};

struct JoinRoom {
    int ticket = 0;
    std::string name;
    Bytes sealedPassword;
    void Fields(auto& io) { io(ticket)(name, limits::roomName)(sealedPassword, sealedPasswordSize); }
};

struct JoinRandomRoom {
    int ticket = 0;
    std::string lobby;
    void Fields(auto& io) { io(ticket)(lobby, limits::identifier); }
};

struct LeaveRoom {
    void Fields(auto&) {}
};

/// The master's change to the room, which the service passes on to the others as it is.
struct UpdateRoom {
    bool open = true;
    Properties changes;
    void Fields(auto& io) { io(open)(changes); }
};

struct TakeOver {
    int view = 0;
    void Fields(auto& io) { io(view); }
};

/// That only its controller decides for the view from now on, or, with `kept` false, that anyone may take it over
/// again. `made` says that the sender made the view kept, which takes it back from whoever named its id first.
struct Keep {
    int view = 0;
    bool kept = true;
    bool made = false;
    void Fields(auto& io) { io(view)(kept)(made); }
};

struct SendCall {
    To to = To::All;
    int player = 0; ///< when not 0, the only receiver
    int view = 0;
    Bytes payload;
    void Fields(auto& io) { io(to, To::AllThroughServer)(player)(view)(payload, limits::callPayload); }
};

struct SendStates {
    bool settled = false; ///< these views have stopped changing, so the message travels reliably
    Bytes payload;
    void Fields(auto& io) { io(settled)(payload, limits::statePayload); }
};

struct DestroyAll {
    void Fields(auto&) {}
};

/// The master's: the service puts that player out of the room, whether or not it leaves when asked to.
struct Kick {
    int player = 0;
    void Fields(auto& io) { io(player); }
};

// From the service.

struct Welcome {
    SealingKey key;
    void Fields(auto& io) { io(key.publicKey)(key.nonce); }
};

struct Status {
    int playersOnline = 0;
    std::uint64_t milliseconds = 0; ///< the service's clock
    void Fields(auto& io) { io(playersOnline)(milliseconds); }
};

struct LobbyJoined {
    int ticket = 0;
    void Fields(auto& io) { io(ticket); }
};

struct ListedRoom : RoomListing {
    void Fields(auto& io) { io(name, limits::roomName)(playerCount)(capacity)(open)(needsPassword)(properties); }
};

struct RoomList {
    std::vector<ListedRoom> rooms;
    void Fields(auto& io) { io(rooms, limits::listedRooms); }
};

struct PlayerJoined {
    int player = 0;
    Profile profile;
    void Fields(auto& io) { io(player)(profile); }
};

struct OwnerChanged {
    int view = 0;
    int owner = 0;
    void Fields(auto& io) { io(view)(owner); }
};

/// To the sender of a takeover alone: the view stays with `owner`, a player of the room or viewIds::room.
struct TakeOverRefused {
    int view = 0;
    int owner = 0;
    void Fields(auto& io) { io(view)(owner); }
};

struct RoomJoined {
    int ticket = 0;
    std::string name;
    int capacity = 0;
    bool open = true;
    Properties properties;
    std::vector<PlayerJoined> players; ///< in order of arrival: the first is the master, the last the joiner
    std::vector<OwnerChanged> transfers;
    void Fields(auto& io) {
        io(ticket)(name, limits::roomName)(capacity, limits::roomCapacity)(open)(properties);
        io(players, limits::roomCapacity)(transfers, limits::takenViewsPerRoom);
    }
};

struct JoinFailed {
    int ticket = 0;
    JoinFailure reason = JoinFailure::RoomGone;
    void Fields(auto& io) { io(ticket)(reason, JoinFailure::NotConnected); }
};

struct PlayerLeft {
    int player = 0;
    void Fields(auto& io) { io(player); }
};

struct PlayerUpdated {
    int player = 0;
    Profile changes;
    void Fields(auto& io) { io(player)(changes); }
};

struct Call {
    /// What the service knew when the call reached it.
    enum Flag { FromMaster = 1, FromOwner = 2, Buffered = 4 };

    int sender = 0;
    int flags = 0;
    int view = 0;
    Bytes payload;
    void Fields(auto& io) { io(sender)(flags)(view)(payload, limits::callPayload); }
};

struct States {
    int sender = 0;
    SendStates batch;
    void Fields(auto& io) { io(sender)(batch); }
};

struct AllDestroyed {
    int sender = 0;
    void Fields(auto& io) { io(sender); }
};

} // namespace tolvenar::messages

namespace tolvenar {

/// A message's place in its list is its first byte on the wire.
using ClientMessage = std::variant<messages::Hello, messages::UpdateProfile, messages::JoinLobby, messages::LeaveLobby,
                                   messages::CreateRoom, messages::JoinRoom, messages::JoinRandomRoom,
                                   messages::LeaveRoom, messages::UpdateRoom, messages::TakeOver, messages::SendCall,
                                   messages::SendStates, messages::DestroyAll, messages::Keep, messages::Kick>;
using ServerMessage =
    std::variant<messages::Welcome, messages::Status, messages::LobbyJoined, messages::RoomList, messages::RoomJoined,
                 messages::JoinFailed, messages::PlayerJoined, messages::PlayerLeft, messages::PlayerUpdated,
                 messages::UpdateRoom, messages::OwnerChanged, messages::Call, messages::States, messages::AllDestroyed,
                 messages::TakeOverRefused>;

/// Reliable messages arrive once and in order; the others may be lost or overtake each other.
enum class Delivery : bool { Unreliable, Reliable };

Bytes EncodeClientMessage(ClientMessage message);
Bytes EncodeServerMessage(ServerMessage message);
/// Both throw ProtocolError for anything but exactly one well-formed message.
ClientMessage DecodeClientMessage(ByteView bytes);
ServerMessage DecodeServerMessage(ByteView bytes);

} // namespace tolvenar
