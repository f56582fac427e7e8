/*
 * Runs a UDP connection on a thread of its own and passes messages between it and the caller
 * through an inbox. Run connects, then receives in a loop until it is stopped or `closed` is set;
 * the On... callbacks run inside that Receive and fill the inbox, which Take empties. One mutex
 * guards the state that both threads share. Messages sent before the connection stands wait in
 * `early`.
 */
#include "net/client/detail/ServiceLink.h"
#include "net/protocol/Transport.h"

#include <deque>
#include <mutex>
#include <thread>

namespace tolvenar {
namespace {

constexpr std::chrono::milliseconds longestWait{10};
constexpr std::chrono::seconds longestAttempt{7}, longestGreeting{15};
/// A quarter of an hour of a full match, should dispatch ever pause that long.
constexpr std::size_t mostWaitingBytes = 16 * 1024 * 1024;

// Counts a fixed cost on top of the bytes, so that a flood of tiny messages reaches the limit too:
// an empty message counts as 64, one of 100 bytes as 164.
std::size_t Footprint(const Bytes& message) {
    constexpr std::size_t bookkeeping = 64;
    return message.size() + bookkeeping;
}

class UdpLink : public ServiceLink, Transport::Listener {
public:
    UdpLink(std::string host, std::uint16_t port)
        : thread([this, host = std::move(host), port](std::stop_token stop) { Run(stop, host, port); }) {}

    void Send(Bytes message, Delivery delivery) override {
        const std::scoped_lock lock(mutex);
        if (connected)
            transport->Send(Transport::service, message, delivery);
        else
            early.push_back(std::move(message));
    }

    void Flush() override {
        const std::scoped_lock lock(mutex);
        if (connected) transport->Flush();
    }

    std::size_t CountWaiting() const override {
        const std::scoped_lock lock(mutex);
        return inbox.size();
    }

    std::optional<Bytes> Take() override {
        const std::scoped_lock lock(mutex);
        if (inbox.empty()) return std::nullopt;
        Bytes message = std::move(inbox.front());
        inbox.pop_front();
        waitingBytes -= Footprint(message);
        return message;
    }

    std::optional<DisconnectReason> Closed() const override {
        const std::scoped_lock lock(mutex);
        return closed;
    }

    Measurements Measure() const override {
        const std::scoped_lock lock(mutex);
        // `connected` is set under the mutex after `transport` is filled, so whoever reads true
        // here finds a transport.
        if (!connected) return {};
        return {transport->RoundTripMilliseconds(Transport::service), transport->BytesSent(),
                transport->BytesReceived()};
    }

private:
    void Run(const std::stop_token& stop, const std::string& host, std::uint16_t port) {
        try {
            transport.emplace(Transport::Connect(host, port)); // nobody else looks at it before `connected`
        } catch (const std::runtime_error&) {
            const std::scoped_lock lock(mutex);
            closed = DisconnectReason::Unreachable;
        }
        const auto start = std::chrono::steady_clock::now();
        // After a failed Connect, `closed` is already set, so the loop never touches the empty
        // `transport`. The wait comes after the lock is released, which lets the other thread in
        // between two receives.
        for (; !stop.stop_requested() && !Closed(); transport->Wait(longestWait)) {
            const std::scoped_lock lock(mutex);
            transport->Receive(*this);
            // Both limits count from `start`: a connection made after 6 seconds has 9 more to
            // bring its first message, not 15.
            if (!answered && std::chrono::steady_clock::now() > start + (connected ? longestGreeting : longestAttempt))
                closed = DisconnectReason::Unreachable;
        }
    }

    // Called with the mutex held by Run, as the other callbacks are, so none of them may lock it
    // again. A Send from the other thread therefore lands either in `early` or behind everything
    // that was in it.
    void OnConnected(ConnectionId, std::uint32_t) override {
        connected = true;
        for (const Bytes& message : std::exchange(early, {}))
            transport->Send(Transport::service, message, Delivery::Reliable);
        transport->Flush();
    }

    void OnMessage(ConnectionId, ByteView message) override {
        answered = true;
        waitingBytes += Footprint(inbox.emplace_back(message.begin(), message.end()));
        // The message that passes the limit stays in the inbox, and Take still hands out what is
        // waiting after the line has closed.
        if (waitingBytes <= mostWaitingBytes) return;
        transport->Close(Transport::service, DisconnectReason::BrokeProtocol);
        closed = DisconnectReason::BrokeProtocol;
    }

    void OnClosed(ConnectionId, DisconnectReason reason, const char*) override { closed = reason; }

    mutable std::mutex mutex;
    std::optional<Transport> transport;
    bool connected = false;
    bool answered = false;
    std::optional<DisconnectReason> closed;
    std::vector<Bytes> early; // sent while still connecting
    std::deque<Bytes> inbox;
    std::size_t waitingBytes = 0;
    std::jthread thread; // last, so that it starts after and ends before the rest
};

} // namespace

std::unique_ptr<ServiceLink> MakeUdpLink(std::string host, std::uint16_t port) {
    return std::make_unique<UdpLink>(std::move(host), port);
}

} // namespace tolvenar
