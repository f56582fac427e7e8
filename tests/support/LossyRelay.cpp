/*
 * Passes datagrams between clients and one target port on a thread of its own, dropping some and
 * holding the rest back for a fixed time. Clients talk to the front socket, and each gets a back
 * socket towards the target, over which the answers return. Both directions go through Carry into
 * one queue, which Run empties as the datagrams fall due. The mutex guards what Forge and
 * HasCarried touch from the test's thread.
 */
#include "support/LossyRelay.h"

#include <netinet/in.h>
#include <unistd.h>

#include <deque>
#include <mutex>
#include <random>
#include <thread>

namespace tolvenar {
namespace {

using Clock = std::chrono::steady_clock;

sockaddr_in Loopback(std::uint16_t port) { return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}}; }

class Socket {
public:
    Socket() {
        sockaddr_in local = Loopback(0);
        socklen_t size = sizeof local;
        auto* address = reinterpret_cast<sockaddr*>(&local);
        // Binding to port 0 lets the system choose a free one, which getsockname then reports.
        if (bind(handle, address, size) != 0 || getsockname(handle, address, &size) != 0)
            throw std::runtime_error("the relay cannot open a socket");
        port = ntohs(local.sin_port);
    }
    // A copy would close the same handle a second time.
    Socket(const Socket&) = delete;
    ~Socket() { close(handle); }

    void Send(std::uint16_t to, std::string_view data) const {
        const sockaddr_in address = Loopback(to);
        sendto(handle, data.data(), data.size(), 0, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }

    bool Receive(std::uint16_t& from, std::string& data) const {
        char buffer[4096];
        sockaddr_in address{};
        socklen_t size = sizeof address;
        const ssize_t length = recvfrom(handle, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&address), &size);
        // The socket does not block, so a negative length usually just means that nothing is
        // waiting, which ends the loops in Run.
        if (length < 0) return false;
        from = ntohs(address.sin_port);
        data.assign(buffer, static_cast<std::size_t>(length));
        return true;
    }

    const int handle = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    std::uint16_t port = 0;
};

} // namespace

class LossyRelay::Loop {
public:
    Loop(std::uint16_t targetPort, Weather weather) : targetPort(targetPort), weather(weather) {}

    void Forge(const std::function<std::vector<std::string>(std::string_view latest)>& forge) {
        const std::scoped_lock lock(mutex);
        // Each client in this map has a back socket, since Run adds both under one lock. Forged
        // datagrams skip loss and delay but queue at the end, so they wait behind any that are not
        // yet due.
        for (const auto& [client, datagram] : latest)
            for (std::string& forged : forge(datagram))
                underWay.push_back({Clock::now(), &backs.at(client), targetPort, std::move(forged)});
    }

    const Socket front;
    std::mutex mutex;
    std::string carried;

private:
    struct Datagram {
        Clock::time_point due;
        const Socket* via;
        std::uint16_t to;
        std::string data;
    };

    void Run(const std::stop_token& stop) {
        std::uint16_t from = 0;
        std::string data;
        while (!stop.stop_requested()) {
            while (front.Receive(from, data)) {
                const std::scoped_lock lock(mutex);
                latest[from] = data;
                // The first datagram of a client creates its back socket. Entries of a map do not
                // move, so the pointers in the queue stay valid as more clients come.
                Carry(backs[from], targetPort, data);
            }
            // No lock is needed to walk this map, since only this thread adds to it.
            for (const auto& [client, back] : backs)
                while (back.Receive(from, data)) {
                    const std::scoped_lock lock(mutex);
                    Carry(front, client, data);
                }
            {
                const std::scoped_lock lock(mutex);
                // Stopping at the first one that is not due keeps the datagrams in the order in
                // which they came.
                for (; !underWay.empty() && underWay.front().due <= Clock::now(); underWay.pop_front())
                    underWay.front().via->Send(underWay.front().to, underWay.front().data);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    /// With the mutex held.
    void Carry(const Socket& via, std::uint16_t to, const std::string& data) {
        // Recorded before the dice are thrown, so HasCarried also finds bytes that were then lost.
        carried += data;
        if (!std::bernoulli_distribution(weather.loss)(random))
            underWay.push_back({Clock::now() + weather.delay, &via, to, data});
    }

    const std::uint16_t targetPort;
    const Weather weather;
    std::map<std::uint16_t, Socket> backs; // one for each client, by its port, so that the target can tell them apart
    std::map<std::uint16_t, std::string> latest; // that each client sent
    std::deque<Datagram> underWay;
    // Left at its default seed, so the sequence of throws is the same in every run.
    std::mt19937 random;
    // Must stay the last member: it starts when all the others exist, and is stopped and joined
    // before they are destroyed.
    std::jthread thread{[this](std::stop_token stop) { Run(stop); }};
};

LossyRelay::LossyRelay(std::uint16_t targetPort, Weather weather) : loop(std::make_unique<Loop>(targetPort, weather)) {}

LossyRelay::~LossyRelay() = default;

std::uint16_t LossyRelay::Port() const { return loop->front.port; }

void LossyRelay::Forge(const std::function<std::vector<std::string>(std::string_view latest)>& forge) {
    loop->Forge(forge);
}

bool LossyRelay::HasCarried(std::string_view bytes) const {
    const std::scoped_lock lock(loop->mutex);
    return loop->carried.find(bytes) != std::string::npos;
}

} // namespace tolvenar
