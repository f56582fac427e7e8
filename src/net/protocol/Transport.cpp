#include "net/protocol/Transport.h"

#include "net/protocol/DatagramFilter.h"
#include "net/protocol/MessageStream.h"

#include <enet/enet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>
#include <utility>

namespace tolvenar {
namespace {

constexpr std::size_t longestBacklog = 1024 * 1024;  // bytes sent to one peer and not yet acknowledged
constexpr std::size_t mostWaitingBytes = 512 * 1024; // received from one peer ahead of a gap
constexpr std::size_t mostWaitingPackets = 2048;
constexpr int mostEventsAtOnce = 8192; // so that a flood cannot keep us from sending
constexpr int listeningSocketBuffer = 4 * 1024 * 1024;
constexpr std::uint64_t ipAndUdpHeaders = 28;
constexpr enet_uint32 silenceLimit = 6000;   // milliseconds
constexpr enet_uint32 handshakeLimit = 3000; // milliseconds from a request to connect to the end of its handshake
/// Once the client has been heard after our answer: as long as it waits for a word from us.
constexpr enet_uint32 heardHandshakeLimit = silenceLimit;
constexpr enet_uint32 tendingInterval = 50; // milliseconds
constexpr enet_uint32 firstRoundTrip = 250; // milliseconds; a guess until it is measured

/// Our side of one ENet peer.
struct Connection {
    enum class State { Closed, Connecting, Open };

    State state = State::Closed;
    MessageStream incoming;
    Bytes outgoing;
    std::size_t unacknowledged = 0;
    const char* offence = nullptr;
};

ENetAddress Resolve(const std::string& host, std::uint16_t port) {
    ENetAddress address{ENET_HOST_ANY, port};
    if (enet_address_set_host(&address, host.c_str()) != 0)
        throw std::runtime_error(fmt::format("\"{}\" is no IPv4 address or known host name", host));
    return address;
}

void LimitSilence(ENetPeer& peer) { enet_peer_timeout(&peer, 0, silenceLimit, silenceLimit); }

/// Every reliable command that the peer has not acknowledged goes again once it has waited `wait` milliseconds. With
/// none, at once, after which ENet measures the wait anew.
void ResendWithin(ENetPeer& peer, enet_uint32 wait) {
    ENetList* unanswered = &peer.sentReliableCommands;
    for (auto* node = enet_list_begin(unanswered); node != enet_list_end(unanswered); node = enet_list_next(node)) {
        auto& command = *reinterpret_cast<ENetOutgoingCommand*>(node);
        command.roundTripTimeout = std::min(command.roundTripTimeout, wait);
        peer.nextTimeout = peer.host->serviceTime;
    }
}

/// ENet doubles its wait after every loss, so a few unlucky ones would hold up all calls for seconds and then pass for
/// a dead peer. We send far too little to need that caution.
void LimitBackOff(ENetPeer& peer) {
    constexpr enet_uint32 margin = 100; // milliseconds
    ResendWithin(peer, peer.roundTripTime * 5 / 4 + margin);
}

} // namespace

class Transport::Host {
public:
    Host(const std::string& address, std::uint16_t port, std::size_t peers, std::size_t longestMessage,
         DisconnectReason farewell)
        : connections(peers),
          longestMessage(longestMessage),
          farewell(farewell),
          enet(enet_host_create(nullptr, peers, 1, 0, 0), enet_host_destroy),
          handshakes(peers) {
        if (!enet) throw std::runtime_error(fmt::format("cannot open a UDP socket: {}", std::strerror(errno)));
        fcntl(enet->socket, F_SETFD, FD_CLOEXEC);
        enet->checksum = enet_crc32;
        enet->duplicatePeers = limits::connectionsPerAddress;
        enet->maximumPacketSize = longestPacket;
        enet->maximumWaitingData = mostWaitingBytes;
        enet->intercept = [](ENetHost*, ENetEvent*) { return receiving->AdmitDatagram() ? 0 : 1; };
        Bind(address, port);
    }

    ~Host() {
        Flush();
        for (ENetPeer& peer : Peers()) enet_peer_disconnect_now(&peer, static_cast<enet_uint32>(farewell));
    }

    void Receive(Listener& listener) {
        ENetEvent event;
        for (int count = 0; count < mostEventsAtOnce && NextEvent(event); ++count) Report(event, listener);
        for (const ConnectionId id : std::exchange(offenders, {})) Expel(id, listener);
        TendPeers();
        CountTraffic();
    }

    void Send(ConnectionId id, ByteView message, Delivery delivery) {
        Connection& connection = connections[id];
        if (connection.state != Connection::State::Open || connection.offence) return;
        if (delivery == Delivery::Unreliable) return SendPacket(id, message, ENET_PACKET_FLAG_UNSEQUENCED);
        if (connection.unacknowledged + connection.outgoing.size() > longestBacklog)
            return Accuse(id, "it does not keep up with what it is sent");
        if (connection.outgoing.empty()) unflushed.push_back(id);
        MessageStream::Append(connection.outgoing, message);
    }

    void Flush() {
        for (const ConnectionId id : unflushed) {
            const Bytes stream = std::exchange(connections[id].outgoing, {});
            for (std::size_t at = 0; at < stream.size(); at += longestPacket)
                SendPacket(id, ByteView(stream).subspan(at, std::min(longestPacket, stream.size() - at)),
                           ENET_PACKET_FLAG_RELIABLE);
        }
        unflushed.clear();
        enet_host_flush(enet.get());
    }

    void Close(ConnectionId id, DisconnectReason reason) {
        connections[id].state = Connection::State::Closed;
        connections[id].outgoing.clear();
        enet_peer_disconnect(&Peers()[id], static_cast<enet_uint32>(reason));
    }

    std::span<ENetPeer> Peers() const { return {enet->peers, enet->peerCount}; }

    // Packets point into `connections`, so it must outlive `enet`.
    std::vector<Connection> connections;
    const std::size_t longestMessage;
    const DisconnectReason farewell;
    const std::unique_ptr<ENetHost, void (*)(ENetHost*)> enet;
    std::uint64_t bytesSent = 0;
    std::uint64_t bytesReceived = 0;

private:
    void Bind(const std::string& address, std::uint16_t port) {
        const ENetAddress local = Resolve(address, port);
        if (enet_socket_bind(enet->socket, &local) != 0) {
            if (errno == EADDRINUSE) throw PortInUse(fmt::format("UDP port {} is already in use on {}", port, address));
            throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", address, port, std::strerror(errno)));
        }
        enet_socket_get_address(enet->socket, &enet->address);
    }

    bool NextEvent(ENetEvent& event) {
        receiving = this;
        return enet_host_service(enet.get(), &event, 0) > 0;
    }

    bool AdmitDatagram() {
        const ByteView datagram(enet->receivedData, enet->receivedDataLength);
        const bool acceptable = IsAcceptableDatagram(datagram);
        if (acceptable && AsksToConnect(datagram)) MakeRoomToConnect();
        ENetPeer* sender = SenderOf(datagram);
        if (!sender) return acceptable;
        // Someone else's, made to look like the peer's: nobody is to blame, and ENet would ignore it too.
        if (!HasChecksumFrom(datagram, sender->connectID)) return false;
        if (acceptable && sender->state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT) AnswerAgain(*sender);
        const bool piledUp = enet_list_size(&sender->channels->incomingReliableCommands) > mostWaitingPackets;
        if (acceptable && !piledUp) return true;
        Accuse(sender->incomingPeerID, piledUp ? "too many packets out of order" : "a malformed datagram");
        return false;
    }

    /// The peer whose connection the datagram claims to be: it names the peer's slot and session, and comes from its
    /// address and port. ENet ignores any other datagram, and since anyone can forge those, nobody is blamed for it.
    ENetPeer* SenderOf(ByteView datagram) const {
        const std::optional<std::size_t> slot = ClaimedPeer(datagram);
        if (!slot || *slot >= connections.size()) return nullptr;
        ENetPeer& peer = Peers()[*slot];
        const bool live = peer.state != ENET_PEER_STATE_DISCONNECTED && peer.state != ENET_PEER_STATE_ZOMBIE;
        const bool sameSocket =
            peer.address.host == enet->receivedAddress.host && peer.address.port == enet->receivedAddress.port;
        const bool hasSession = peer.outgoingPeerID < ENET_PROTOCOL_MAXIMUM_PEER_ID; // once the handshake is under way
        const bool sameSession = hasSession && ClaimedSession(datagram) == peer.incomingSessionID;
        return live && peer.channels && sameSocket && sameSession ? &peer : nullptr;
    }

    /// A request to connect that finds every slot taken makes the oldest unfinished handshake give way, so that
    /// requests from any number of addresses cannot keep out a newcomer who answers.
    void MakeRoomToConnect() {
        ENetPeer* oldest = nullptr;
        enet_uint32 longest = 0;
        for (ENetPeer& peer : Peers()) {
            if (peer.state == ENET_PEER_STATE_DISCONNECTED) return;
            const std::optional<enet_uint32> waited = HandshakeAge(peer);
            if (waited && (!oldest || *waited > longest)) oldest = &peer, longest = *waited;
        }
        if (oldest) Forget(*oldest);
    }

    /// How long a peer that asked to connect has waited for the acknowledgement of our answer; null for any other.
    std::optional<enet_uint32> HandshakeAge(const ENetPeer& peer) {
        Handshake& handshake = handshakes[peer.incomingPeerID];
        if (peer.state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT) {
            handshake.open = false;
            return std::nullopt;
        }
        if (!handshake.open || handshake.connectId != peer.connectID)
            handshake = {.open = true, .connectId = peer.connectID, .since = enet->serviceTime};
        return enet->serviceTime - handshake.since;
    }

    /// The client has heard our answer to its request, as it speaks in the session that the answer gave, and takes the
    /// handshake for done: only its acknowledgement, lost on the way, is missing. So the answer goes again at once, as
    /// often as the client speaks, and the handshake may last as long as the client waits for a word. Anyone else gets
    /// no more answers than ENet gives, for a few seconds, so that forged requests cannot aim a flood at someone.
    void AnswerAgain(ENetPeer& peer) {
        HandshakeAge(peer);
        handshakes[peer.incomingPeerID].heard = true;
        ResendWithin(peer, 0);
    }

    /// Without a word: the peer never finished connecting, and its address may well be forged.
    void Forget(ENetPeer& peer) {
        handshakes[peer.incomingPeerID].open = false;
        enet_peer_reset(&peer);
    }

    void Report(const ENetEvent& event, Listener& listener) {
        const ConnectionId id = event.peer->incomingPeerID;
        Connection& connection = connections[id];
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            connection = {.state = Connection::State::Open};
            LimitSilence(*event.peer);
            event.peer->packetThrottleDeceleration = 0; // or ENet discards states whenever the round trip wobbles
            listener.OnConnected(id, event.peer->address.host);
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const std::unique_ptr<ENetPacket, void (*)(ENetPacket*)> packet(event.packet, enet_packet_destroy);
            Unpack(id, *packet, listener);
        } else if (const auto was = std::exchange(connection, {}).state; was != Connection::State::Closed) {
            const bool known = event.data <= static_cast<enet_uint32>(DisconnectReason::BrokeProtocol);
            const auto reason = known ? static_cast<DisconnectReason>(event.data) : DisconnectReason::Lost;
            listener.OnClosed(id, was == Connection::State::Open ? reason : DisconnectReason::Unreachable, nullptr);
        }
    }

    void Unpack(ConnectionId id, const ENetPacket& packet, Listener& listener) {
        Connection& connection = connections[id];
        const auto heeded = [&] { return connection.state == Connection::State::Open && !connection.offence; };
        const ByteView data(packet.data, packet.dataLength);
        if (!heeded()) return;
        if (!(packet.flags & ENET_PACKET_FLAG_RELIABLE)) return listener.OnMessage(id, data);

        connection.incoming.Feed(data);
        while (heeded()) {
            const std::optional<ByteView> message = NextMessage(id);
            if (!message) break;
            listener.OnMessage(id, *message);
        }
    }

    std::optional<ByteView> NextMessage(ConnectionId id) {
        try {
            return connections[id].incoming.Next(longestMessage);
        } catch (const ProtocolError&) {
            Accuse(id, "a message is too long");
            return std::nullopt;
        }
    }

    void SendPacket(ConnectionId id, ByteView data, enet_uint32 flags) {
        ENetPacket* packet = enet_packet_create(data.data(), data.size(), flags);
        if (!packet) throw std::bad_alloc();
        connections[id].unacknowledged += data.size();
        packet->userData = &connections[id].unacknowledged;
        packet->freeCallback = [](ENetPacket* freed) {
            std::size_t& unacknowledged = *static_cast<std::size_t*>(freed->userData);
            unacknowledged -= std::min(unacknowledged, freed->dataLength);
        };
        if (enet_peer_send(&Peers()[id], 0, packet) != 0) enet_packet_destroy(packet);
    }

    /// The peer goes at the end of `Receive`, where the listener is not in the middle of anything.
    void Accuse(ConnectionId id, const char* offence) {
        if (!std::exchange(connections[id].offence, offence)) offenders.push_back(id);
    }

    void Expel(ConnectionId id, Listener& listener) {
        const char* offence = std::exchange(connections[id].offence, nullptr);
        if (!offence || connections[id].state == Connection::State::Closed) return;
        Close(id, DisconnectReason::BrokeProtocol);
        listener.OnClosed(id, DisconnectReason::BrokeProtocol, offence);
    }

    /// Now and then, resends are hastened, and handshakes that take too long are given up.
    void TendPeers() {
        if (enet->serviceTime - lastTending < tendingInterval) return;
        lastTending = enet->serviceTime;
        for (ENetPeer& peer : Peers()) {
            const std::optional<enet_uint32> age = HandshakeAge(peer);
            if (age && *age >= (handshakes[peer.incomingPeerID].heard ? heardHandshakeLimit : handshakeLimit))
                Forget(peer);
            else
                LimitBackOff(peer);
        }
    }

    void CountTraffic() {
        const auto take = [](enet_uint32& counter) { return std::exchange(counter, 0); };
        bytesSent += take(enet->totalSentData) + take(enet->totalSentPackets) * ipAndUdpHeaders;
        bytesReceived += take(enet->totalReceivedData) + take(enet->totalReceivedPackets) * ipAndUdpHeaders;
    }

    static inline thread_local Host* receiving = nullptr; // ENet's intercept callback carries no context

    struct Handshake {
        bool open = false;
        bool heard = false;        // from the client since our answer
        enet_uint32 connectId = 0; // tells a new request in the same slot from the one that we saw
        enet_uint32 since = 0;
    };

    std::vector<Handshake> handshakes; // by slot
    std::vector<ConnectionId> unflushed;
    std::vector<ConnectionId> offenders;
    enet_uint32 lastTending = 0;
};

Transport Transport::Listen(const std::string& address, std::uint16_t port) {
    auto host = std::make_unique<Host>(address, port, limits::connections, limits::clientMessage,
                                       DisconnectReason::ServiceStopped);
    enet_socket_set_option(host->enet->socket, ENET_SOCKOPT_RCVBUF, listeningSocketBuffer);
    enet_socket_set_option(host->enet->socket, ENET_SOCKOPT_SNDBUF, listeningSocketBuffer);
    return Transport(std::move(host));
}

Transport Transport::Connect(const std::string& hostName, std::uint16_t port, const std::string& fromAddress) {
    const ENetAddress address = Resolve(hostName, port);
    auto host = std::make_unique<Host>(fromAddress, 0, 1, limits::serverMessage, DisconnectReason::Requested);
    host->enet->duplicatePeers = 0; // accepts nobody
    // ENet makes the connection's number, which every checksum starts from, out of this seed. Its own seed is the time
    // and an address in memory, which others could work out.
    host->enet->randomSeed = std::random_device()();
    ENetPeer* peer = enet_host_connect(host->enet.get(), &address, 1, 0);
    if (!peer) throw std::bad_alloc();
    LimitSilence(*peer);
    peer->roundTripTime = firstRoundTrip;
    host->connections[service].state = Connection::State::Connecting;
    return Transport(std::move(host));
}

Transport::Transport(std::unique_ptr<Host> host) : host(std::move(host)) {}

Transport::Transport(Transport&&) noexcept = default;

Transport::~Transport() = default;

void Transport::Wait(std::chrono::milliseconds longest) const {
    pollfd socket{host->enet->socket, POLLIN, 0};
    poll(&socket, 1, static_cast<int>(longest.count()));
}

void Transport::Receive(Listener& listener) { host->Receive(listener); }

void Transport::Send(ConnectionId connection, ByteView message, Delivery delivery) {
    host->Send(connection, message, delivery);
}

void Transport::Flush() { host->Flush(); }

void Transport::Close(ConnectionId connection, DisconnectReason reason) { host->Close(connection, reason); }

std::uint16_t Transport::Port() const { return host->enet->address.port; }

int Transport::RoundTripMilliseconds(ConnectionId connection) const {
    return static_cast<int>(host->Peers()[connection].roundTripTime);
}

std::uint64_t Transport::BytesSent() const { return host->bytesSent; }

std::uint64_t Transport::BytesReceived() const { return host->bytesReceived; }

std::string FormatAddress(std::uint32_t address) {
    const ENetAddress full{address, 0};
    char text[sizeof "255.255.255.255"] = "";
    enet_address_get_host_ip(&full, text, sizeof text);
    return text;
}

} // namespace tolvenar
