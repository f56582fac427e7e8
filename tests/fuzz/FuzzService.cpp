// Several clients say anything, in any order, to a service that has a game running. Two bystanders of another
// application must never notice, and all that the service says must be well formed.

#include "Script.h"
#include "net/protocol/DatagramFilter.h"
#include "net/protocol/MessageStream.h"
#include "net/server/RoomService.h"

namespace tolvenar {
namespace {

using namespace messages;

// Play picks clients 0 to 3, so the script never drives the bystanders, who are 4 and 5.
constexpr int fuzzedClients = 4;
constexpr ConnectionId bystanders[] = {fuzzedClients, fuzzedClients + 1};
constexpr std::string_view otherApplication = "bystanders";

/// Whoever greets with their application may rightly meet them.
bool NamesBystanders(ByteView message) { return !std::ranges::search(message, otherApplication).empty(); }

void Require(bool condition) {
    if (!condition) std::abort();
}

class Session : Outlet {
public:
    // The bystanders settle in a room "r" of their own before the others create one of the same
    // name under another application. Client 3 stays unconnected until the script brings it in.
    Session() {
        for (const ConnectionId client : bystanders) Greet(client, otherApplication);
        Say(bystanders[0], CreateRoom{1, "r"});
        Say(bystanders[1], JoinRoom{1, "r"});
        for (const ConnectionId client : {0, 1, 2}) Greet(client, "a");
        Say(0, CreateRoom{1, "r", {.capacity = 3, .properties = {{"m", "x"}}, .listedKeys = {"m"}}});
        Say(1, JoinRoom{1, "r"});
        Say(2, JoinLobby{1, ""});
        // Set last, because up to here the bystanders rightly get answers to their own requests,
        // which Send would otherwise refuse.
        started = true;
    }

    // A step takes one byte for the client and one for the action. Bytes 5 and 6 give client 1 (5
    // % 4) and case 6, which then reads a length and a message and sends it 200 times.
    void Play(Script& script) {
        const ConnectionId client = script.Choose(fuzzedClients);
        switch (script.Choose(12)) {
        case 0: return Greet(client, "a");
        case 1: return Connect(client);
        // Erased first, so that anything the service sends to this client while it handles the
        // loss aborts in Send.
        case 2: open.erase(client); return service.OnClosed(client, DisconnectReason::Lost, nullptr);
        case 3: return service.Advance(now += script.Choose(256) / 16.0);
        case 4: {
            const Bytes datagram = script.Message();
            // Added up instead of joined by a logical operator, so that all three checks run
            // whatever the others return.
            return static_cast<void>(IsAcceptableDatagram(datagram) + AsksToConnect(datagram) +
                                     HasChecksumFrom(datagram, script.Choose(256)));
        }
        case 5: return Stream(client, script.Message());
        case 6: return Repeat(client, script.Message(), 200);
        default: return Repeat(client, script.Message(), 1);
        }
    }

private:
    void Connect(ConnectionId client) {
        open.insert(client);
        streams[client] = {};
        service.OnConnected(client, static_cast<std::uint32_t>(client));
    }

    void Greet(ConnectionId client, std::string_view application) {
        Connect(client);
        Say(client, Hello{.application = std::string(application), .gameVersion = "1"});
    }

    void Say(ConnectionId client, ClientMessage message) { service.OnMessage(client, EncodeClientMessage(message)); }

    void Repeat(ConnectionId client, ByteView message, int times) {
        // Such a message could take its sender into the bystanders' application, and what then
        // reached them would be no error.
        if (NamesBystanders(message)) return;
        for (int i = 0; i < times; ++i) service.OnMessage(client, message);
    }

    void Stream(ConnectionId client, const Bytes& bytes) {
        streams[client].Feed(bytes);
        try {
            while (const auto message = streams[client].Next(limits::clientMessage)) Repeat(client, *message, 1);
        } catch (const ProtocolError&) {
            streams[client] = {};
        }
    }

    void Send(ConnectionId client, ByteView bytes, Delivery delivery) override {
        Require(open.contains(client));
        Require(bytes.size() <= (delivery == Delivery::Reliable ? limits::serverMessage : longestPacket));
        try {
            const ServerMessage message = DecodeServerMessage(bytes);
            // Once the game has started, a Status is the one message that a bystander may still
            // get.
            Require(!started || client < fuzzedClients || std::holds_alternative<Status>(message));
        } catch (const ProtocolError&) {
            std::abort();
        }
    }

    void Close(ConnectionId client, DisconnectReason) override {
        // The erase yields 0 for a client that is not open, so closing one twice aborts, as does
        // closing a bystander.
        Require(client < fuzzedClients && open.erase(client));
    }
    void Log(const std::string&) override {}

    RoomService service{*this, RoomService::Rates::Limited};
    std::set<ConnectionId> open;
    std::map<ConnectionId, MessageStream> streams;
    double now = 0;
    bool started = false;
};

} // namespace
} // namespace tolvenar

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tolvenar::Session session;
    // Play reads at least one byte a round while any are left, so the loop ends. A new Session for
    // each input lets a finding repeat.
    for (tolvenar::Script script({data, size}); !script.IsOver();) session.Play(script);
    return 0;
}
