#include "ServiceTest.h"
#include "net/protocol/Transport.h"
#include "net/protocol/ViewIds.h"

namespace tolvenar {
namespace {

using namespace messages;

using BadPeer = ServiceTest;

/// Datagrams that anyone could send in a player's name who knows its address, port and slot, which the header of the
/// latest datagram from that player gives, as well as its session. They carry that datagram's checksum, as only the
/// two ends know the number that the checksums of their connection start from.
std::vector<std::string> Forgeries(std::string_view latest, bool withSession) {
    const unsigned field = static_cast<std::uint8_t>(latest[0]) << 8 | static_cast<std::uint8_t>(latest[1]);
    const unsigned slot = field & 0xFFF, session = field >> 12 & 3;
    const std::string checksum(latest.substr(field & 0x8000 ? 4 : 2, 4));
    std::vector<std::string> forged;
    for (unsigned guess = 0; guess < 4; ++guess) {
        if ((guess == session) != withSession) continue;
        const unsigned header = 0x8000 | guess << 12 | slot; // with a sending time
        const std::string start =
            std::string{static_cast<char>(header >> 8), static_cast<char>(header & 0xFF), 0, 0} + checksum;
        forged.push_back(start + std::string("\x88\0\0\1", 4));           // a fragment cut short
        forged.push_back(start + std::string("\x04\xFF\0\0\0\0\0\0", 8)); // goodbye
    }
    return forged;
}

TEST_F(BadPeer, IsDroppedWithOneLogLineWhileTheRoomPlaysOn) {
    const auto flood = [](RawClient& peer) {
        for (int i = 0; i < 400; ++i) peer.Send(SendCall{To::Others, 77, 1, Bytes(limits::callPayload)});
    };
    const auto hoardViews = [](RawClient& peer) {
        for (int i = 0; i < 1100; ++i) peer.Send(TakeOver{viewIds::firstScene + i});
    };
    const auto hoardProperties = [](RawClient& peer) {
        for (int i = 0; i < 30; ++i) peer.Send(UpdateProfile{{"", {{std::to_string(i), i}}}});
    };
    const std::pair<const char*, std::function<void(RawClient&)>> offences[] = {
        {"no known kind", [](RawClient& peer) { peer.SendBytes({200}); }},
        {"cut short", [](RawClient& peer) { peer.SendBytes({2, 1, 9}); }},
        {"too long", [](RawClient& peer) { peer.SendBytes(Bytes(limits::clientMessage + 1)); }},
        {"malformed datagram", [](RawClient& peer) { peer.SendBytes(Bytes(), Delivery::Unreliable); }},
        {"not plain text", [](RawClient& peer) { peer.Send(UpdateProfile{{"two\nlines"}}); }},
        {"greeting", [](RawClient& peer) { peer.Send(Hello{}); }},
        {"only the master", [](RawClient& peer) { peer.Send(DestroyAll{}); }},
        {"only the master", [](RawClient& peer) { peer.Send(UpdateRoom{false}); }},
        {"only the master", [](RawClient& peer) { peer.Send(Kick{1}); }},
        {"fixed view", [](RawClient& peer) { peer.Send(TakeOver{1}); }},
        {"without being in one", [](RawClient& peer) { peer.Send(LeaveRoom{}), peer.Send(SendStates{}); }},
        {"floods", flood},
        {"too many views", hoardViews},
        {"too many properties", hoardProperties},
    };

    CreateRoom();
    const auto honest = Roommate();
    int dropped = 0;
    for (const auto& [reason, offend] : offences) {
        SCOPED_TRACE(reason);
        const auto peer = Roommate();
        offend(*peer);
        EXPECT_EQ(peer->AwaitClosed(), DisconnectReason::BrokeProtocol);
        EventsUntil(fmt::format("{} went", peer->player));
        ASSERT_EQ(ServerLog().Count(), ++dropped);
        EXPECT_THAT(ServerLog().back(), testing::HasSubstr(reason));
    }
    honest->Call(1, "Note", To::All, {"still here"});
    Await([&] { return probe.notes.Contains("still here"); });
}

TEST_F(BadPeer, CannotDisconnectAnotherPlayerWithForgedDatagrams) {
    CreateRoom();
    std::vector<std::unique_ptr<RawClient>> others;
    for (int i = 0; i < 3; ++i) others.push_back(Roommate());
    // In the player's session too: a malformed datagram there would be blamed on him, and a goodbye would end him.
    for (const bool withSession : {false, true}) {
        SCOPED_TRACE(withSession ? "in the session" : "in other sessions");
        relay.Forge([withSession](std::string_view latest) { return Forgeries(latest, withSession); });
        for (const auto& other : others)
            other->Call(1, "Note", To::All, {fmt::format("{} {}", other->player, withSession)});
        const std::size_t expected = others.size() * (withSession ? 2 : 1);
        Await([&] { return probe.notes.size() == expected || !ServerLog().empty(); });
        EXPECT_THAT(ServerLog(), IsEmpty());
    }
    EXPECT_TRUE(Network::InRoom());
}

TEST_F(BadPeer, CannotRepeatAnotherPlayersCallsOrDropHimByReplayingHisDatagrams) {
    CreateRoom();
    std::vector<std::unique_ptr<RawClient>> others;
    for (int i = 0; i < 3; ++i) others.push_back(Roommate());
    // Each player's latest datagram, whatever it held, comes twice more, over and over, from his own address and port.
    constexpr int notesEach = 30;
    List<std::string> sent;
    int replayedNotes = 0;
    for (int note = 0; note < notesEach; ++note) {
        for (const auto& other : others) {
            sent.Add(fmt::format("{} {}", other->player, note));
            other->Call(1, "Note", To::All, {sent.back()});
        }
        Await([&] { return relay.HasCarried(sent.back()); });
        relay.Forge([&](std::string_view latest) {
            replayedNotes += std::ranges::any_of(
                sent, [&](const std::string& text) { return latest.find(text) != std::string_view::npos; });
            return std::vector<std::string>(2, std::string(latest));
        });
        RunFrames(1);
    }
    ASSERT_GT(replayedNotes, 0);
    Await([&] { return probe.notes.size() >= sent.size() || !ServerLog().empty(); });
    RunFrames(30);
    EXPECT_THAT(ServerLog(), IsEmpty());
    EXPECT_THAT(probe.notes, testing::UnorderedElementsAreArray(sent));
    EXPECT_TRUE(Network::InRoom());
}

TEST_F(BadPeer, OfAnotherProtocolIsToldSo) {
    const auto peer = Stranger();
    peer->SendBytes({0, protocolVersion + 1, 0xFF});
    EXPECT_EQ(peer->AwaitClosed(), DisconnectReason::VersionMismatch);
}

TEST_F(BadPeer, CannotDisconnectAnotherPlayerWithBadPayloads) {
    CreateRoom();
    const auto peer = Roommate();
    Bytes notANumber;
    WireWriter out(notANumber);
    out.Fixed32(CallTable::KeyOf("Note"));
    out.Byte(static_cast<std::uint8_t>(CallValue::Type::Float));
    out.Float(NAN);
    peer->Send(SendCall{To::Others, 0, 1, notANumber});
    peer->Send(SendCall{To::Others, 0, 1, {1}});
    peer->Send(SendStates{true, {1, 1, 200}});
    peer->Call(1, "MasterNote", To::Others, {"forged"});
    peer->Call(1, "Note", To::Others, {"fine"});
    Await([&] { return !probe.notes.empty(); });
    EXPECT_THAT(probe.notes, ElementsAre("fine"));
    EXPECT_EQ(Network::Stats().malformedPayloads, 3);
    EXPECT_EQ(Network::Stats().refusedCalls, 1);
}

TEST_F(BadPeer, CannotGrowTheBufferOrPushOutOthersCalls) {
    const auto honest = Roommate(), hog = Roommate();
    honest->Call(1, "Note", To::AllBuffered, {"kept"});
    honest->Settle();
    for (int i = 0; i < 100; ++i) hog->Call(1, "Note", To::AllBuffered, {std::string(2000, 'x')});
    hog->Call(1, "Note", To::AllBuffered, {"last"});
    hog->Settle();
    JoinRoom();
    Await([&] { return probe.notes.Contains("last"); });
    EXPECT_EQ(probe.notes[0], "kept");
    EXPECT_LE(probe.notes.size(), limits::bufferedBytes / 2000 + 2);
}

TEST_F(BadPeer, CannotPushOutOthersCallsThatWaitForTheirView) {
    constexpr int item = viewIds::firstScene, nothing = item + 1; // neither is on this machine yet
    const auto honest = Roommate(), hog = Roommate();
    honest->Call(item, "Note", To::AllBuffered, {"kept"});
    honest->Settle();
    JoinRoom();
    // What a joiner holds until its map is up, as another machine floods it with calls for a view that never comes.
    for (int i = 0; i < 2000; ++i) hog->Call(nothing, "Note", To::AllBuffered, {"junk"});
    hog->Call(1, "Note", To::All, {"last"});
    Await([&] { return probe.notes.Contains("last"); });
    Probe& made = Probe::Create(item);
    RunFrames(1);
    EXPECT_THAT(made.notes, ElementsAre("kept"));
}

TEST_F(BadPeer, CannotTakeEverySlotFromOneAddress) {
    std::vector<std::unique_ptr<RawClient>> crowd;
    while (crowd.size() < limits::connectionsPerAddress) crowd.push_back(Guest());
    EXPECT_EQ(Stranger()->AwaitClosed(), DisconnectReason::Unreachable);
}

TEST_F(BadPeer, ThatStaysWhenKickedIsPutOutAndWhatItSentMeanwhileDropsNobody) {
    CreateRoom();
    const auto stayer = Roommate(), other = Roommate();
    const int kicked = stayer->player;
    Network::Kick(*std::ranges::find(Network::Players(), kicked, &Player::Id));
    EXPECT_EQ(stayer->Await<PlayerLeft>().player, kicked);
    EXPECT_EQ(other->Await<PlayerLeft>().player, kicked);
    EventsUntil(fmt::format("{} went", kicked));
    EXPECT_EQ(Network::Players().Count(), 2);

    // What it sent before it heard goes nowhere, and costs it nothing.
    stayer->Call(1, "Note", To::All, {"after the kick"});
    stayer->Send(SendStates{});
    stayer->Send(TakeOver{viewIds::firstScene});
    // Nobody is banned: it may join again, as anyone may.
    EXPECT_EQ(stayer->Join("Room"), std::nullopt);
    EventsUntil(fmt::format("{} came", stayer->player));
    stayer->Call(1, "Note", To::All, {"back again"});
    Await([&] { return probe.notes.Contains("back again"); });
    EXPECT_FALSE(probe.notes.Contains("after the kick"));
    EXPECT_THAT(ServerLog(), IsEmpty());
}

TEST_F(BadPeer, CannotBeKickedByAnyoneButTheMasterAndGoesBackToTheLobbyWhenItIs) {
    const auto master = Guest();
    ASSERT_EQ(master->Create("Room"), std::nullopt);
    JoinRoom();
    const int me = Network::LocalPlayer().Id();
    master->Send(Kick{master->player}); // itself: nothing happens
    master->Send(Kick{me});
    EXPECT_THAT(EventsUntil("put out"), ElementsAre("left", "put out"));
    EXPECT_FALSE(Network::InRoom());
    EventsUntil("lobby ");
    EXPECT_TRUE(Network::InLobby());
    EXPECT_THAT(ServerLog(), IsEmpty());
}

TEST_F(BadPeer, CannotComeAndGoFasterThanTheMasterCanWelcome) {
    CreateRoom();
    // Every arrival, its own included, is news that the master answers; a whole room may still come at once.
    const auto hopper = Guest(), latecomer = Guest();
    int arrivals = 1;
    while (!hopper->Join("Room") && arrivals < 4 * limits::roomCapacity) ++arrivals;
    EXPECT_GE(arrivals, limits::roomCapacity);
    EXPECT_LT(arrivals, 2 * limits::roomCapacity);
    EXPECT_EQ(latecomer->Join("Room"), JoinFailure::RoomFull);
    latecomer->Send(JoinRandomRoom{7});
    EXPECT_EQ(latecomer->Await<JoinFailed>().reason, JoinFailure::NoMatch);

    const auto waited = std::chrono::steady_clock::now();
    Await([&] { return std::chrono::steady_clock::now() - waited > std::chrono::milliseconds(600); });
    EXPECT_EQ(latecomer->Join("Room"), std::nullopt);
    EXPECT_TRUE(Network::InRoom());
    EXPECT_THAT(ServerLog(), IsEmpty());
}

/// Answers whatever it hears with a fixed list of messages.
struct HostileService : Transport::Listener {
    void OnConnected(ConnectionId, std::uint32_t) override {}
    void OnClosed(ConnectionId, DisconnectReason, const char*) override {}
    void OnMessage(ConnectionId client, ByteView bytes) override {
        const ClientMessage message = DecodeClientMessage(bytes);
        if (std::holds_alternative<Hello>(message)) Send(client, EncodeServerMessage(Welcome{}));
        if (const auto* join = std::get_if<messages::JoinRoom>(&message)) {
            Send(client, EncodeServerMessage(RoomJoined{join->ticket, "Room", 8, true, {}, {{1}, {2}}}));
            Send(client, poison);
        }
    }
    void Send(ConnectionId client, const Bytes& message) { transport.Send(client, message, Delivery::Reliable); }

    Transport transport = Transport::Listen("127.0.0.1", 0);
    Bytes poison;
};

TEST_F(BadPeer, ThatIsTheServiceOnlyEndsTheConnection) {
    HostileService service;
    Network::Configure({.port = service.transport.Port(), .embedding = NetworkSettings::Embedding::None});
    const auto serveUntil = [&](const char* event) {
        Await([&] {
            service.transport.Receive(service);
            service.transport.Flush();
            return probe.events.Remove(event);
        });
    };
    for (const Bytes& poison :
         {Bytes{99}, Bytes(limits::serverMessage + 1), EncodeServerMessage(PlayerLeft{3}),
          EncodeServerMessage(PlayerJoined{1}), EncodeServerMessage(OwnerChanged{viewIds::firstScene, 9})}) {
        service.poison = poison;
        Network::Connect("0.0.1");
        serveUntil("connected");
        Network::JoinRoom("Room");
        serveUntil("disconnected");
        EXPECT_EQ(Network::LastDisconnect(), DisconnectReason::BrokeProtocol);
        EXPECT_FALSE(Network::InRoom());
    }
}

} // namespace
} // namespace tolvenar
