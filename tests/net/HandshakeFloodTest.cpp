#include "ServiceTest.h"

#include <enet/enet.h>
#include <fmt/ranges.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <deque>
#include <optional>
#include <thread>

namespace tolvenar {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// ENet writes all its numbers big-endian.
void Put(std::string& datagram, std::uint32_t value, int bytes) {
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) datagram += static_cast<char>(value >> shift);
}

/// Each of these headers has a sending time, and then ENet's checksum.
constexpr std::size_t checksumAt = 4;

/// The checksum is that of the whole datagram, summed with `start` in its place, in the order of its bytes in the
/// request to connect.
void SumUp(std::string& datagram, std::uint32_t start) {
    std::string bytes;
    Put(bytes, start, 4);
    datagram.replace(checksumAt, bytes.size(), bytes);
    const ENetBuffer whole{.data = datagram.data(), .dataLength = datagram.size()};
    const enet_uint32 sum = enet_crc32(&whole, 1);
    std::memcpy(datagram.data() + checksumAt, &sum, sizeof sum);
}

/// A request to connect as an ENet client sends it.
std::string ConnectRequest(std::uint32_t connectId) {
    std::string datagram;
    const auto put = [&](std::uint32_t value, int bytes) { Put(datagram, value, bytes); };
    put(0x8FFF, 2), put(0, 2), put(0, 4);   // from no slot yet, with a sending time, and room for the checksum
    put(0x82, 1), put(0xFF, 1), put(1, 2);  // connect, to be acknowledged, on no channel, first in order
    put(0, 2), put(0xFFFF, 2);              // our own slot, and any sessions
    put(1400, 4), put(32768, 4), put(1, 4); // datagram and window sizes, channels
    put(0, 4), put(0, 4);                   // no bandwidth limits
    put(5000, 4), put(2, 4), put(2, 4);     // throttling
    put(connectId, 4), put(0, 4);
    SumUp(datagram, 0); // as neither end knows the other's slot yet
    return datagram;
}

/// Asks the service to connect, at a steady pace and each time from another loopback address, and never finishes a
/// handshake. It runs on a thread of its own. The sockets of the latest requests stay open to hear the answers.
class ConnectFlood {
public:
    /// Addresses from 127.1.0.0 + `firstAddress` up.
    ConnectFlood(std::uint16_t port, int count, int perSecond, std::uint32_t firstAddress)
        : thread([=, this](const std::stop_token& stop) { Run(stop, port, count, perSecond, firstAddress); }) {}
    ~ConnectFlood() {
        thread.request_stop();
        thread.join();
        for (const int socket : kept) close(socket);
    }

    bool Done() const { return done; }
    int Failures() const { return failures; }
    /// Datagrams that the kept sockets have heard since the last look.
    int TakeAnswers() {
        const std::scoped_lock lock(mutex);
        int heard = 0;
        for (const int socket : kept) heard += Drain(socket);
        return heard;
    }

private:
    static constexpr std::size_t keptSockets = 256;

    void Run(const std::stop_token& stop, std::uint16_t port, int count, int perSecond, std::uint32_t firstAddress) {
        const sockaddr_in service{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        const auto start = Clock::now();
        for (int sent = 0; sent < count && !stop.stop_requested(); ++sent) {
            std::this_thread::sleep_until(start + sent * std::chrono::microseconds(1s) / perSecond);
            const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            const sockaddr_in from{AF_INET, 0, {htonl(0x7F010000 + firstAddress + sent)}};
            const std::string request = ConnectRequest(sent + 1);
            const bool ok = bind(socket, reinterpret_cast<const sockaddr*>(&from), sizeof from) == 0 &&
                            sendto(socket, request.data(), request.size(), 0,
                                   reinterpret_cast<const sockaddr*>(&service), sizeof service) > 0;
            failures += !ok;
            Keep(socket);
        }
        done = true;
    }

    void Keep(int socket) {
        const std::scoped_lock lock(mutex);
        kept.push_back(socket);
        if (kept.size() <= keptSockets) return;
        close(kept.front());
        kept.pop_front();
    }

    static int Drain(int socket) {
        char buffer[1500];
        int heard = 0;
        while (recv(socket, buffer, sizeof buffer, 0) >= 0) ++heard;
        return heard;
    }

    std::mutex mutex;
    std::deque<int> kept;
    std::atomic<bool> done = false;
    std::atomic<int> failures = 0;
    std::jthread thread; // last, so that it starts after the rest
};

class HandshakeFlood : public ServiceTest {
protected:
    void AwaitEnd(const ConnectFlood& flood) {
        Await([&] { return flood.Done(); });
        ASSERT_EQ(flood.Failures(), 0);
    }

    /// Whether the game gets into a room as a newcomer. Waits as long as the client tries. Each newcomer has a room of
    /// its own, as one room lets in only a few players a second.
    bool Joins() {
        Network::Disconnect();
        probe.events.clear();
        Network::Connect("0.0.1");
        Await([&] { return probe.events.Contains("lobby ") || probe.events.Contains("failed to connect"); });
        if (!probe.events.Contains("lobby ")) return false;
        probe.events.clear();
        const std::string room = fmt::format("Room {}", ++rooms);
        Network::CreateRoom(room);
        Await([&] { return !probe.events.empty(); });
        return probe.events.front() == "joined " + room;
    }

    int rooms = 0;
};

TEST_F(HandshakeFlood, FromManyAddressesKeepsNoNewcomerOut) {
    const auto resident = Roommate();

    ConnectFlood burst(server->Port(), 40'000, 10'000, 0);
    AwaitEnd(burst);
    const auto burstEnd = Clock::now();
    ASSERT_TRUE(Joins());
    EXPECT_LT(Clock::now() - burstEnd, 3s);
    EXPECT_GT(burst.TakeAnswers(), 0) << "the latest requests found room";

    ConnectFlood steady(server->Port(), 1'200, 200, 40'000);
    int newcomers = 0, joined = 0;
    for (; !steady.Done(); ++newcomers) joined += Joins();
    AwaitEnd(steady);
    EXPECT_EQ(joined, newcomers);
    EXPECT_GE(newcomers, 3);

    // The service has given up on the burst's handshakes, so it no longer answers them.
    burst.TakeAnswers();
    const auto quiet = Clock::now() + 1500ms;
    Await([&] { return Clock::now() > quiet; });
    EXPECT_EQ(burst.TakeAnswers(), 0);

    Network::JoinRoom("Room");
    EventsUntil("joined Room");
    resident->Call(1, "Note", To::All, {"still here"});
    Await([&] { return probe.notes.Contains("still here"); });
}

/// A client on a line that loses every acknowledgement it sends: it asks to connect, and once it hears the answer it
/// takes the handshake for done, as ENet does, and speaks every 300 ms in the session that the answer gave.
class DeafClient {
public:
    explicit DeafClient(std::uint16_t port) : service{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}} {
        Send(ConnectRequest(connectId));
    }
    ~DeafClient() { close(socket); }

    /// Whether a datagram that it heard since the last look held the answer.
    bool HeardAnswer() {
        bool answered = false;
        char buffer[1500];
        for (ssize_t size; (size = recv(socket, buffer, sizeof buffer, 0)) >= 0;)
            answered |= ReadAnswer({buffer, static_cast<std::size_t>(size)});
        if (session && Clock::now() >= nextWord) {
            Send(Ping());
            nextWord = Clock::now() + 300ms;
        }
        return answered;
    }

private:
    /// A header, then commands, each with a heading of four bytes.
    bool ReadAnswer(std::string_view datagram) {
        const auto at = [&](std::size_t i) { return static_cast<std::uint8_t>(datagram[i]); };
        constexpr int acknowledge = 1, verifyConnect = 3;
        std::size_t i = (at(0) & 0x80 ? 4 : 2) + sizeof(enet_uint32);
        while (i + 8 <= datagram.size()) {
            const int command = at(i) & 0x0F;
            if (command == verifyConnect) {
                peer = at(i + 4) << 8 | at(i + 5);
                session = at(i + 7);
                return true;
            }
            if (command != acknowledge) return false;
            i += 8;
        }
        return false;
    }

    std::string Ping() {
        std::string datagram;
        Put(datagram, 0x8000 | *session << 12 | peer, 2), Put(datagram, 0, 2); // in the session, sent at no set time
        Put(datagram, 0, 4);
        Put(datagram, 0x85, 1), Put(datagram, 0xFF, 1), Put(datagram, ++sequence, 2); // a ping, to be acknowledged
        SumUp(datagram, connectId);
        return datagram;
    }

    void Send(const std::string& datagram) {
        sendto(socket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&service),
               sizeof service);
    }

    static constexpr std::uint32_t connectId = 77;
    const sockaddr_in service;
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    int peer = 0;
    std::optional<int> session;
    std::uint16_t sequence = 0;
    Clock::time_point nextWord;
};

TEST_F(HandshakeFlood, AnAnswerIsRepeatedWhileItsClientWaitsButSparinglyToAnyoneElse) {
    // The client who heard the answer waits six seconds for a word, so the answer must come often enough for one of
    // its acknowledgements to get through; a request that anyone could have forged gets a few answers, as before.
    DeafClient client(server->Port());
    ConnectFlood forged(server->Port(), 1, 1, 60'000);
    const auto start = Clock::now();
    const auto since = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    List<double> toClient, toForger; // seconds after the requests
    Await([&] {
        if (client.HeardAnswer()) toClient.Add(since());
        if (forged.TakeAnswers() > 0) toForger.Add(since());
        return Clock::now() - start > 8s;
    });
    ASSERT_FALSE(toClient.empty());
    ASSERT_FALSE(toForger.empty());
    EXPECT_GE(toClient.Count(), 12) << fmt::format("{}", fmt::join(toClient, " "));
    EXPECT_GT(toClient.back(), 5.0) << "the answers stopped before the client would give up";
    EXPECT_LT(toClient.back(), 7.0) << "a handshake that never ends is given up";
    EXPECT_LE(toForger.Count(), 6) << fmt::format("{}", fmt::join(toForger, " "));
    EXPECT_LT(toForger.back(), 3.5);
}

} // namespace
} // namespace tolvenar
