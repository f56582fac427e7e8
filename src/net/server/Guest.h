#pragma once

#include "net/protocol/RateLimit.h"
#include "net/protocol/Transport.h"

#include <compare>
#include <optional>

namespace tolvenar {

class HostedRoom;

/// Where the service's words go: a UDP transport, or straight to the client in offline mode.
class Outlet {
public:
    virtual ~Outlet() = default;
    virtual void Send(ConnectionId connection, ByteView message, Delivery delivery) = 0;
    virtual void Close(ConnectionId connection, DisconnectReason reason) = 0;
    virtual void Log(const std::string& line) = 0;
};

/// Clients meet only where all three agree.
struct LobbyKey {
    std::string application;
    std::string gameVersion;
    std::string name;

    auto operator<=>(const LobbyKey&) const = default;
};

/// What the service knows of one connected client.
struct Guest {
    ConnectionId connection = 0;
    std::uint32_t address = 0;
    double connectedAt = 0;

    std::optional<messages::Hello> hello;
    SealingKey sealingKey;
    messages::Profile profile;
    int toldPlayersOnline = -1;

    std::optional<LobbyKey> lobby;
    HostedRoom* room = nullptr;
    int player = 0; ///< its number in `room`
    /// Put out of its room by the master, and has not yet asked for another or to leave: what it sent before it heard
    /// is still on the way.
    bool putOut = false;

    // Far above what a master with seven bots sends, late-join replays included.
    RateLimit messageLimit{1'000, 5'000};
    RateLimit byteLimit{64 * 1024, 384 * 1024};
    RateLimit requestLimit{10, 100}; ///< lobby and room requests, whose answers can be large

    LobbyKey Lobby(const std::string& name) const { return {hello->application, hello->gameVersion, name}; }
};

} // namespace tolvenar
