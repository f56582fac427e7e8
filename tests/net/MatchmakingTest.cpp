#include "ServiceTest.h"
#include "net/protocol/Transport.h"

namespace tolvenar {
namespace {

using namespace messages;

using Matchmaking = ServiceTest;

TEST_F(Matchmaking, ALobbyListsItsOwnRoomsLive) {
    const RoomOptions options{
        .lobby = "Public", .capacity = 4, .properties = {{"map", "Cove"}, {"secret", 1}}, .listedKeys = {"map"}};
    const auto host = Guest(), hidden = Guest(), elsewhere = Guest();
    host->Create("Listed", options);
    hidden->Create("Hidden", {.lobby = "Public", .visible = false});
    elsewhere->Create("Elsewhere");

    Network::Connect("0.0.1");
    EXPECT_THAT(EventsUntil("lobby "), ElementsAre("connected", "lobby "));
    EXPECT_EQ(Network::PlayersOnline(), 4);
    Network::JoinLobby("Private");
    Network::JoinLobby("Public");
    EXPECT_THAT(EventsUntil("lobby Public"), ElementsAre("lobby Public"));
    Await([] { return !Network::RoomList().empty(); });
    ASSERT_EQ(Network::RoomList().Count(), 1);
    EXPECT_EQ(Network::RoomList()[0].properties, Properties({{"map", "Cove"}}));

    host->Send(UpdateRoom{true, {{"map", "Pole"}}});
    elsewhere->Join("Listed");
    Await([] {
        const RoomListing& room = Network::RoomList()[0];
        return room.playerCount == 2 && room.properties.GetText("map") == "Pole";
    });
    host->Send(LeaveRoom{});
    elsewhere->Send(LeaveRoom{});
    Await([] { return Network::RoomList().empty(); });
}

TEST_F(Matchmaking, EachObstacleHasItsOwnReasonAndARandomJoinAvoidsThemAll) {
    const auto full = Guest(), closed = Guest(), locked = Guest(), newer = Stranger(), foreign = Stranger();
    full->Create("Full", {.capacity = 1});
    closed->Create("Closed", {.open = false});
    locked->Create("Locked", {}, "sesame");
    newer->Greet({.application = "tolvenar", .gameVersion = "0.0.2"});
    newer->Create("Newer");
    foreign->Greet({.application = "another", .gameVersion = "0.0.1"});
    foreign->Create("Foreign");

    Network::JoinRoom("Full");
    EventsUntil(Describe(JoinFailure::NotConnected));
    Connect();
    const std::pair<std::string, JoinFailure> cases[] = {
        {"Full", JoinFailure::RoomFull},        {"Closed", JoinFailure::RoomClosed},
        {"Locked", JoinFailure::WrongPassword}, {"Newer", JoinFailure::VersionMismatch},
        {"Foreign", JoinFailure::RoomGone},     {std::string(500, 'x'), JoinFailure::BadRequest},
    };
    for (const auto& [room, reason] : cases) {
        Network::JoinRoom(room);
        Await([&] { return !probe.events.empty(); });
        EXPECT_THAT(std::exchange(probe.events, {}), ElementsAre(Describe(reason))) << room;
    }
    Network::CreateRoom("Full");
    EventsUntil(Describe(JoinFailure::NameTaken));
    Network::JoinRandomRoom();
    EventsUntil("no random room");

    closed->Send(UpdateRoom{true});
    closed->Settle();
    Network::JoinRandomRoom();
    EventsUntil("joined Closed");
    Network::LeaveRoom();
    EXPECT_THAT(EventsUntil("lobby "), ElementsAre("left", "lobby "));
}

TEST_F(Matchmaking, AWithdrawnJoinIsNeverReported) {
    const auto host = Roommate();
    Connect();
    Network::JoinRoom("Room");
    Network::LeaveRoom();
    host->Await<PlayerLeft>();
    EXPECT_THAT(EventsUntil("lobby "), ElementsAre("lobby "));
    EXPECT_FALSE(Network::InRoom());
}

TEST_F(Matchmaking, APasswordIsCheckedByTheServiceAndNeverTravelsInTheClear) {
    Connect();
    Network::CreateRoom("Room", {.lobby = "Private"}, "gingerbread");
    EventsUntil("joined Room");

    const auto friendly = Guest(), thief = Guest();
    friendly->Send(JoinLobby{1, "Private"});
    EXPECT_TRUE(friendly->Await<RoomList>().rooms.at(0).needsPassword);
    EXPECT_EQ(friendly->Join("Room", "Gingerbread"), JoinFailure::WrongPassword);
    EXPECT_EQ(friendly->Join("Room", "gingerbread"), std::nullopt);

    thief->Send(messages::JoinRoom{1, "Room", SealPassword("gingerbread", "Room", friendly->key)});
    EXPECT_EQ(thief->AwaitClosed(), DisconnectReason::BrokeProtocol) << "a replayed seal";

    int guesses = 0; // from a new connection each time
    while (Guest()->Join("Room") == JoinFailure::WrongPassword && guesses < 20) ++guesses;
    EXPECT_LT(guesses, 20);

    EXPECT_TRUE(relay.HasCarried("Private"));
    EXPECT_FALSE(relay.HasCarried("gingerbread"));
}

TEST_F(Matchmaking, AStoppedServiceAndAFailedAttemptAreBothReported) {
    CreateRoom();
    server.reset();
    EXPECT_THAT(EventsUntil("disconnected"), ElementsAre("left", "disconnected"));
    EXPECT_EQ(Network::LastDisconnect(), DisconnectReason::ServiceStopped);

    Network::Connect("0.0.1");
    EXPECT_THAT(EventsUntil("disconnected"), ElementsAre("failed to connect", "disconnected"));
    EXPECT_EQ(Network::LastDisconnect(), DisconnectReason::Unreachable);
}

TEST_F(Matchmaking, TheEmbeddedServiceStartsOnlyWhereNoneIsRunning) {
    const std::uint16_t port = server->Port();
    EXPECT_THROW(Network::Configure({.port = port, .embedding = NetworkSettings::Embedding::Public}), PortInUse);

    const auto other = Roommate();
    Network::Configure({.port = port});
    JoinRoom();

    server.reset();
    EventsUntil("disconnected");
    CreateRoom();
    EXPECT_TRUE(Network::IsMaster());
}

TEST(NetworkSettings, ReadsAServerAddress) {
    EXPECT_EQ(NetworkSettings::ForServer("north.example").port, defaultServicePort);
    EXPECT_EQ(NetworkSettings::ForServer("10.0.0.2:99").host, "10.0.0.2");
    for (const char* bad : {"", ":1", "a:", "a:0", "a:65536", "a:1x"})
        EXPECT_THROW(NetworkSettings::ForServer(bad), std::invalid_argument) << bad;
}

} // namespace
} // namespace tolvenar
