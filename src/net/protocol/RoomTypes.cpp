/*
 * Maps each join failure or disconnect reason to a fixed English sentence; the strings are
 * literals, so callers may keep the pointer and must not free it.
 */
#include "net/protocol/RoomTypes.h"

namespace tolvenar {

const char* Describe(JoinFailure failure) {
    switch (failure) {
    case JoinFailure::NoMatch: return "No open game was found.";
    case JoinFailure::RoomGone: return "That game no longer exists.";
    case JoinFailure::RoomFull: return "That game is full.";
    case JoinFailure::RoomClosed: return "That game is closed.";
    case JoinFailure::VersionMismatch: return "That game runs another version.";
    case JoinFailure::WrongPassword: return "Wrong password.";
    case JoinFailure::TooManyGuesses: return "Too many wrong passwords. Wait a moment.";
    case JoinFailure::NameTaken: return "A game of that name exists already.";
    case JoinFailure::ServiceFull: return "The server has no space for another game.";
    case JoinFailure::BadRequest: return "That name or those settings cannot be used.";
    // Leaves the switch for the sentence below, which also answers a value that is no enumerator,
    // so a string comes back in any case. With no default label, compilers can warn when a new
    // enumerator lacks a sentence.
    case JoinFailure::NotConnected: break;
    }
    return "Not connected.";
}

const char* Describe(DisconnectReason reason) {
    switch (reason) {
    case DisconnectReason::Requested: return "Disconnected.";
    case DisconnectReason::Unreachable: return "The server cannot be reached.";
    case DisconnectReason::VersionMismatch: return "The server runs another version.";
    case DisconnectReason::ServiceStopped: return "The server was shut down.";
    case DisconnectReason::BrokeProtocol: return "The connection was closed because of bad data.";
    // Shares the closing return with values outside the enum, as above.
    case DisconnectReason::Lost: break;
    }
    return "The connection was lost.";
}

} // namespace tolvenar
