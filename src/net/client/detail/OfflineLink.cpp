/*
 * Stands in for a network connection by running a RoomService in the same process. Send hands a
 * message straight to the service, whose replies gather in the mailbox until Take removes them,
 * oldest first.
 */
#include "engine/core/Log.h"
#include "net/client/detail/ServiceLink.h"
#include "net/server/RoomService.h"

namespace tolvenar {
namespace {

/// Keeps what the service says to its only client.
struct Mailbox : Outlet {
    // Copies the bytes, because a view does not own what it points at.
    void Send(ConnectionId, ByteView message, Delivery) override { inbox.emplace_back(message.begin(), message.end()); }
    void Close(ConnectionId, DisconnectReason reason) override { closed = reason; }
    void Log(const std::string& line) override { Log::Error("Offline service: {}", line); }

    std::deque<Bytes> inbox;
    std::optional<DisconnectReason> closed;
};

class OfflineLink : public ServiceLink {
public:
    // The members exist before this body runs, so whatever the service says on connecting already
    // has a mailbox to land in.
    OfflineLink() { service.OnConnected(Transport::service, 0); }

    void Send(Bytes message, Delivery) override { service.OnMessage(Transport::service, message); }
    std::size_t CountWaiting() const override { return mailbox.inbox.size(); }
    std::optional<DisconnectReason> Closed() const override { return mailbox.closed; }

    std::optional<Bytes> Take() override {
        if (mailbox.inbox.empty()) return std::nullopt;
        Bytes message = std::move(mailbox.inbox.front());
        mailbox.inbox.pop_front();
        return message;
    }

private:
    // Must stay declared ahead of the service, which receives it on construction and is destroyed
    // before it.
    Mailbox mailbox;
    RoomService service{mailbox, RoomService::Rates::Unlimited};
};

} // namespace

std::unique_ptr<ServiceLink> MakeOfflineLink() { return std::make_unique<OfflineLink>(); }

} // namespace tolvenar
