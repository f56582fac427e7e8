#pragma once

#include "net/protocol/Messages.h"

#include <chrono>
#include <memory>

namespace tolvenar {

/// Names one connection of a transport. It is reused once that connection has closed.
using ConnectionId = int;

/// The address to listen on is held by another program.
class PortInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whole messages over UDP, reliable or not, with every queue bounded. One thread at a time, except for `Wait`.
class Transport {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        /// `address` is the peer's IPv4 address.
        virtual void OnConnected(ConnectionId connection, std::uint32_t address) = 0;
        virtual void OnMessage(ConnectionId connection, ByteView message) = 0;
        /// Not called after `Close`. `offence` is null unless the transport threw the peer out.
        virtual void OnClosed(ConnectionId connection, DisconnectReason reason, const char* offence) = 0;
    };

    /// The only connection of a transport made by `Connect`.
    static constexpr ConnectionId service = 0;

    /// Port 0 picks a free one. Throws PortInUse, or std::runtime_error for any other failure.
    static Transport Listen(const std::string& address, std::uint16_t port);
    /// Blocks while the name is resolved, and throws std::runtime_error if it cannot be.
    static Transport Connect(const std::string& host, std::uint16_t port, const std::string& fromAddress = "0.0.0.0");

    Transport(Transport&&) noexcept;
    /// Tells the remaining peers that we are gone.
    ~Transport();

    /// Sleeps until a datagram is waiting, at most that long.
    void Wait(std::chrono::milliseconds longest) const;
    /// Reports what has arrived, and keeps the connections alive.
    void Receive(Listener& listener);
    /// Queues a message for the next `Flush`. An unreliable one must fit a datagram.
    void Send(ConnectionId connection, ByteView message, Delivery delivery);
    void Flush();
    void Close(ConnectionId connection, DisconnectReason reason);

    std::uint16_t Port() const;
    int RoundTripMilliseconds(ConnectionId connection) const;
    /// Since the start, IP and UDP headers included.
    std::uint64_t BytesSent() const;
    std::uint64_t BytesReceived() const;

private:
    class Host;
    explicit Transport(std::unique_ptr<Host> host);

    std::unique_ptr<Host> host;
};

/// An IPv4 address as text.
std::string FormatAddress(std::uint32_t address);

} // namespace tolvenar
