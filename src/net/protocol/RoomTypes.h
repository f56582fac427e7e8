#pragma once

#include "net/protocol/Properties.h"

#include <string>
#include <vector>

namespace tolvenar {

/// Who receives a network call.
enum class To : unsigned char {
    All,              ///< queued for the others, then run here at once
    Others,           ///< everyone but this machine
    Master,           ///< run at once when this machine is the master
    AllBuffered,      ///< like All, and kept for players who join later
    AllThroughServer, ///< this machine's copy also comes back from the service, so all see one order
};

/// Why a room was not joined or created.
enum class JoinFailure : unsigned char {
    NoMatch, ///< a random join found nothing
    RoomGone,
    RoomFull,
    RoomClosed,
    VersionMismatch,
    WrongPassword,
    TooManyGuesses,
    NameTaken,
    ServiceFull,
    BadRequest, ///< a name or an option is out of bounds
    NotConnected,
};

/// Why a connection ended or never came about.
enum class DisconnectReason : unsigned char {
    Lost,
    Requested,
    Unreachable,
    VersionMismatch,
    ServiceStopped,
    BrokeProtocol,
};

/// A sentence for the player.
const char* Describe(JoinFailure failure);
const char* Describe(DisconnectReason reason);

/// How a new room is set up.
struct RoomOptions {
    std::string lobby; ///< empty for the default lobby
    int capacity = 8;
    bool visible = true;
    bool open = true;
    Properties properties;
    std::vector<std::string> listedKeys; ///< the properties that the lobby's room list shows
};

/// One row of a lobby's room list.
struct RoomListing {
    std::string name;
    int playerCount = 0;
    int capacity = 0;
    bool open = true;
    bool needsPassword = false;
    Properties properties;
};

} // namespace tolvenar
