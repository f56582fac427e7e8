#pragma once

#include "net/protocol/Messages.h"

#include <chrono>
#include <optional>

namespace tolvenar {

/// The client's line to a room service. What arrives waits here, in order, until it is taken.
class ServiceLink {
public:
    struct Measurements {
        int ping = 0; // milliseconds
        std::uint64_t bytesSent = 0;
        std::uint64_t bytesReceived = 0;
    };

    virtual ~ServiceLink() = default;

    virtual void Send(Bytes message, Delivery delivery) = 0;
    /// Once a frame, after everything has been sent.
    virtual void Flush() {}
    virtual std::size_t CountWaiting() const = 0;
    virtual std::optional<Bytes> Take() = 0;
    /// Why the line is dead, once it is.
    virtual std::optional<DisconnectReason> Closed() const = 0;
    virtual Measurements Measure() const { return {}; }
    /// Seconds, on the clock that the service keeps pace with.
    virtual double Now() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

/// To a service in this process that has no other client: no socket, thread or wall clock is involved.
std::unique_ptr<ServiceLink> MakeOfflineLink();
/// Over UDP. A thread of its own keeps the connection alive through long frames.
std::unique_ptr<ServiceLink> MakeUdpLink(std::string host, std::uint16_t port);

} // namespace tolvenar
