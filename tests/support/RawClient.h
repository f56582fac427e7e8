#pragma once

#include "net/client/CallValue.h"
#include "net/client/detail/ServiceLink.h"

#include <deque>
#include <functional>

namespace tolvenar {

/// Waits in real time, calling `meanwhile` every few milliseconds. Throws if the condition never comes true.
void AwaitCondition(const std::function<bool()>& condition, const std::function<void()>& meanwhile = {});

/// Another machine without a game on it: it speaks the bare protocol over loopback, honestly or not.
class RawClient {
public:
    /// Called while it waits, to keep the game under test running.
    std::function<void()> meanwhile;

    explicit RawClient(std::uint16_t port);

    void Greet(const messages::Hello& hello = {.application = "tolvenar", .gameVersion = "0.0.1"});
    /// Both give the reason of a refusal.
    std::optional<JoinFailure> Create(const std::string& room, const RoomOptions& options = {},
                                      std::string_view password = {});
    std::optional<JoinFailure> Join(const std::string& room, std::string_view password = {});

    void Send(ClientMessage message, Delivery delivery = Delivery::Reliable);
    void SendBytes(Bytes bytes, Delivery delivery = Delivery::Reliable);
    void Call(int view, std::string_view name, To to, std::initializer_list<CallValue> arguments = {});
    /// Returns once the service has handled all that was sent before. Only in a room.
    void Settle();

    /// Takes the earliest message of that kind.
    template <class Message>
    std::optional<Message> Take() {
        Collect();
        const auto found = std::ranges::find_if(inbox, [](auto& any) { return std::holds_alternative<Message>(any); });
        if (found == inbox.end()) return std::nullopt;
        Message message = std::get<Message>(std::move(*found));
        inbox.erase(found);
        return message;
    }
    template <class Message>
    Message Await() {
        std::optional<Message> message;
        AwaitCondition([&] { return (message = Take<Message>()).has_value(); }, meanwhile);
        return *message;
    }
    DisconnectReason AwaitClosed();

    SealingKey key;
    messages::RoomJoined room; ///< as it was on joining
    int player = 0;

private:
    void Collect();
    std::optional<JoinFailure> AwaitAnswer();
    Bytes Seal(std::string_view password, const std::string& roomName) const;

    std::unique_ptr<ServiceLink> link;
    std::deque<ServerMessage> inbox;
    int echoesHeard = 0;
};

} // namespace tolvenar
