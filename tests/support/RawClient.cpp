/*
 * Drives the bare protocol by encoding each message onto a UDP link and sorting whatever comes
 * back. Every wait runs through `AwaitCondition`, which keeps calling `meanwhile` so that a game
 * in the same process can go on. `Collect` empties the link into `inbox`, where messages stay in
 * order until a `Take` for their kind removes them. `Greet` has to come before a `Create` or
 * `Join` with a password, as it stores the key for sealing.
 */
#include "support/RawClient.h"

#include "net/client/Calls.h"
#include "net/client/detail/CallPayload.h"

#include <thread>

namespace tolvenar {
namespace {

using namespace std::chrono_literals;

/// No view has this id, so a call on it can only be an echo for `Settle`.
constexpr int echoView = 999;

} // namespace

// The condition is tested before the clock, so one that already holds returns without calling
// `meanwhile`. The limit is 30 seconds of real time.
void AwaitCondition(const std::function<bool()>& condition, const std::function<void()>& meanwhile) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain");
        if (meanwhile) meanwhile();
        std::this_thread::sleep_for(3ms);
    }
}

RawClient::RawClient(std::uint16_t port) : link(MakeUdpLink("127.0.0.1", port)) {}

void RawClient::Greet(const messages::Hello& hello) {
    Send(hello);
    key = Await<messages::Welcome>().key;
}

std::optional<JoinFailure> RawClient::Create(const std::string& name, const RoomOptions& options,
                                             std::string_view password) {
    Send(messages::CreateRoom{1, name, options, Seal(password, name)});
    return AwaitAnswer();
}

std::optional<JoinFailure> RawClient::Join(const std::string& name, std::string_view password) {
    Send(messages::JoinRoom{1, name, Seal(password, name)});
    return AwaitAnswer();
}

void RawClient::Send(ClientMessage message, Delivery delivery) {
    SendBytes(EncodeClientMessage(std::move(message)), delivery);
}

void RawClient::SendBytes(Bytes bytes, Delivery delivery) {
    link->Send(std::move(bytes), delivery);
    link->Flush();
}

void RawClient::Call(int view, std::string_view name, To to, std::initializer_list<CallValue> arguments) {
    Send(messages::SendCall{to, 0, view, CallPayload::Encode(CallTable::KeyOf(name), arguments)});
}

// Comparing with the count from before the send means that echoes of earlier calls, once
// collected, don't end this wait.
void RawClient::Settle() {
    const int before = echoesHeard;
    Send(messages::SendCall{To::Others, player, echoView});
    AwaitCondition([&] { return Collect(), echoesHeard > before; }, meanwhile);
}

DisconnectReason RawClient::AwaitClosed() {
    AwaitCondition([&] { return link->Closed().has_value(); }, meanwhile);
    return *link->Closed();
}

// Echoes are only counted and never reach `inbox`, so a test that takes calls does not see them.
void RawClient::Collect() {
    while (const std::optional<Bytes> bytes = link->Take()) {
        ServerMessage message = DecodeServerMessage(*bytes);
        const auto* call = std::get_if<messages::Call>(&message);
        if (call && call->view == echoView)
            ++echoesHeard;
        else
            inbox.push_back(std::move(message));
    }
}

// Other messages that arrive meanwhile stay in `inbox`. A refusal leaves `room` and `player` as
// they were.
std::optional<JoinFailure> RawClient::AwaitAnswer() {
    std::optional<messages::RoomJoined> joined;
    std::optional<messages::JoinFailed> failed;
    AwaitCondition([&] { return (joined = Take<messages::RoomJoined>()) || (failed = Take<messages::JoinFailed>()); },
                   meanwhile);
    if (failed) return failed->reason;
    room = *joined;
    // Relies on the newcomer being last in the list of players.
    player = room.players.back().player;
    return std::nullopt;
}

Bytes RawClient::Seal(std::string_view password, const std::string& roomName) const {
    return password.empty() ? Bytes() : SealPassword(password, roomName, key);
}

} // namespace tolvenar
