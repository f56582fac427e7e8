/*
 * Runs the room service over UDP on a single thread. Each round waits for traffic, moves the
 * service's clock, hands it what arrived and flushes what it answered; the answers come back
 * through the Outlet overrides into the same transport. As that thread alone runs the service, it
 * needs no locks.
 */
#include "net/server/Server.h"

#include "net/server/RoomService.h"

#include <thread>

namespace tolvenar {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Datagrams cost more than anything else here, and a short pause lets one carry several messages.
constexpr auto shortestRound = 5ms;
// Also limits how long a quiet server takes to reach its chores or notice a stop request.
constexpr auto longestWait = 20ms;

} // namespace

class Server::Loop : Outlet {
public:
    Loop(Transport transport, LogLine log)
        : transport(std::move(transport)), log(std::move(log)), thread([this](std::stop_token stop) { Run(stop); }) {}

    Transport transport;

private:
    void Run(const std::stop_token& stop) {
        const Clock::time_point start = Clock::now();
        while (!stop.stop_requested()) {
            transport.Wait(longestWait);
            const Clock::time_point now = Clock::now();
            service.Advance(std::chrono::duration<double>(now - start).count());
            transport.Receive(service);
            transport.Flush();
            // Counted from after the wait: 2 ms of work leaves 3 ms of sleep, and 5 ms or more
            // leaves none.
            std::this_thread::sleep_until(now + shortestRound);
        }
    }

    void Send(ConnectionId connection, ByteView message, Delivery delivery) override {
        transport.Send(connection, message, delivery);
    }
    void Close(ConnectionId connection, DisconnectReason reason) override { transport.Close(connection, reason); }
    void Log(const std::string& line) override { log(line); }

    LogLine log;
    RoomService service{*this, RoomService::Rates::Limited};
    std::jthread thread; // last, so that it starts after and ends before the rest
};

Server::Server(const std::string& address, std::uint16_t port, LogLine log)
    : loop(std::make_unique<Loop>(Transport::Listen(address, port), std::move(log))) {}

// Defined here because unique_ptr needs the complete Loop to delete it.
Server::~Server() = default;

std::uint16_t Server::Port() const { return loop->transport.Port(); }

} // namespace tolvenar
