#pragma once

#include "net/protocol/Transport.h"

#include <map>

namespace tolvenar {

/// A player without a game: it finds its room, then streams and calls as much as a player in a match does.
class LoadClient : Transport::Listener {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int roomSize = 8;

    LoadClient(int index, int roommates, std::uint16_t port);

    /// Its room is complete.
    bool IsReady() const { return othersPresent == roommates; }
    void Receive();
    /// Sends what is due.
    void Play(Clock::time_point now);

    const int roommates;
    int callsSent = 0;
    int callsReceived = 0;     ///< in their order, without a gap
    std::vector<float> delays; ///< milliseconds, of every call and state received
    Transport transport;

private:
    void OnConnected(ConnectionId, std::uint32_t) override;
    void OnMessage(ConnectionId, ByteView bytes) override;
    void OnClosed(ConnectionId, DisconnectReason reason, const char*) override;

    void Send(ClientMessage message, Delivery delivery = Delivery::Reliable);
    /// Notes the delay and gives the sender's count.
    int ReadPayload(ByteView payload);

    const int index;
    const std::string room;
    int othersPresent = -1;
    int rounds = 0;
    Clock::time_point nextRound;
    std::map<int, int> callsFrom; // by player
};

} // namespace tolvenar
