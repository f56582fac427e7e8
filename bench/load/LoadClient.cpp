/*
 * Puts the load of one player on a service without running a game. Once connected it says hello
 * and tries to create its room, joins it instead if that fails, and counts who else is there. From
 * then on Play streams states on a fixed beat and adds a call every fifth round. Payloads carry
 * their send time and a running count, from which the receiving client gets the delay and checks
 * the order of calls.
 */
#include "LoadClient.h"

#include "engine/core/Log.h"

namespace tolvenar {
namespace {

using namespace std::chrono_literals;
using namespace messages;

constexpr auto roundInterval = 100ms;
constexpr int roundsPerCall = 5;
constexpr std::size_t stateSize = 48; // a running character and its animator
constexpr std::size_t callSize = 36;  // a hit

/// An address for each room, as the service takes only so many clients from one.
std::string AddressOf(int room) { return fmt::format("127.1.{}.{}", room / 250, room % 250 + 1); }

Bytes Payload(int count, std::size_t size) {
    Bytes payload;
    WireWriter out(payload);
    // A steady clock has meaning only on the machine that read it, so sender and receiver must
    // share one.
    out.Unsigned(static_cast<std::uint64_t>(LoadClient::Clock::now().time_since_epoch().count()));
    out.Signed(count);
    payload.resize(size);
    return payload;
}

} // namespace

LoadClient::LoadClient(int index, int roommates, std::uint16_t port)
    : roommates(roommates),
      transport(Transport::Connect("127.0.0.1", port, AddressOf(index / roomSize))),
      index(index),
      room(fmt::format("Room {}", index / roomSize)) {}

void LoadClient::Receive() { transport.Receive(*this); }

void LoadClient::Play(Clock::time_point now) {
    // Client 3 starts 111 % 100 = 11 ms after its first Play.
    if (nextRound == Clock::time_point()) nextRound = now + index * 37ms % roundInterval; // players are not in step
    if (now < nextRound) return;
    // Steps on from the due time, not from now, so a late caller catches up one round per call.
    nextRound += roundInterval;
    Send(SendStates{false, Payload(rounds, stateSize)}, Delivery::Unreliable);
    // The index shifts the turn too: client 3 first calls in its second round.
    if ((++rounds + index) % roundsPerCall == 0) Send(SendCall{To::All, 0, 1, Payload(callsSent++, callSize)});
    transport.Flush();
}

void LoadClient::OnConnected(ConnectionId, std::uint32_t) {
    Send(Hello{.application = "load"});
    Send(CreateRoom{1, room, {.capacity = roomSize}});
    transport.Flush();
}

void LoadClient::OnMessage(ConnectionId, ByteView bytes) {
    const ServerMessage message = DecodeServerMessage(bytes);
    if (const auto* states = std::get_if<States>(&message)) {
        ReadPayload(states->batch.payload);
    } else if (const auto* call = std::get_if<Call>(&message)) {
        // The expected count rises by one per call received, so after 0, 1, 3 the 3 meets a 2, and
        // the calls behind it stay one off as well.
        callsReceived += ReadPayload(call->payload) == callsFrom[call->sender]++;
    } else if (const auto* joined = std::get_if<RoomJoined>(&message)) {
        othersPresent = static_cast<int>(joined->players.size()) - 1;
    } else if (std::holds_alternative<PlayerJoined>(message)) {
        ++othersPresent;
    } else if (std::holds_alternative<JoinFailed>(message)) { // somebody else was first to create it
        Send(JoinRoom{1, room});
        transport.Flush();
    }
}

void LoadClient::OnClosed(ConnectionId, DisconnectReason reason, const char*) {
    Log::Error("Client {}: {}", index, Describe(reason));
}

void LoadClient::Send(ClientMessage message, Delivery delivery) {
    transport.Send(Transport::service, EncodeClientMessage(std::move(message)), delivery);
}

int LoadClient::ReadPayload(ByteView payload) {
    WireReader in(payload);
    const Clock::time_point sent{Clock::duration(in.Unsigned())};
    delays.push_back(std::chrono::duration<float, std::milli>(Clock::now() - sent).count());
    return in.Signed();
}

} // namespace tolvenar
