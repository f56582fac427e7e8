// The few things that only real sockets show. These run in real time.
#include "engine/scene/World.h"
#include "game/characters/Character.h"
#include "net/server/Server.h"
#include "support/LossyRelay.h"
#include "support/OnlineTest.h"
#include "support/RawClient.h"

#include <deque>
#include <ranges>

namespace tolvenar {
namespace {

class RealNetworkTest : public OnlineTest {
protected:
    /// The service's threads must not exist yet when the machines are copied from this process.
    void Prepare(std::optional<LossyRelay::Weather> weather = {}) {
        ForkMachines();
        const std::uint16_t port = server.emplace("127.0.0.1", 0, [](const std::string&) {}).Port();
        UseUdp(weather ? relay.emplace(port, *weather).Port() : port);
    }

    /// Everybody runs in circles and shoots.
    void ExpectModestTraffic(int mostSentKiB) {
        OnAll([] {
            for (const InputEvent& held :
                 {InputEvent(KeyEvent{Key::W, true}), {MouseButtonEvent{MouseButton::Left, true}}})
                Input::Post(held);
        });
        List<NetworkStats> before;
        for (const int machine : Machines()) before.Add(On(machine, [] { return Network::Stats(); }));

        constexpr int seconds = 4, KiB = 1024;
        for (float played = 0; played < seconds; played += frameLength) {
            OnAll([] { Input::Post(MouseMoveEvent{{}, {20, 0}}); });
            RunFrames(1);
        }
        for (const int machine : Machines()) {
            const NetworkStats after = On(machine, [] { return Network::Stats(); });
            const auto sent = (after.bytesSent - before[machine].bytesSent) / seconds;
            const auto received = (after.bytesReceived - before[machine].bytesReceived) / seconds;
            fmt::print("machine {} sends {} and receives {} bytes a second\n", machine, sent, received);
            EXPECT_LT(sent, mostSentKiB * KiB);
            EXPECT_LT(received, 15 * KiB);
        }
    }

    std::optional<Server> server;
    std::optional<LossyRelay> relay;
};

TEST_F(RealNetworkTest, AFullMatchKeepsWithinItsBandwidth) {
    Prepare();
    StartOnline({.mode = ModeId::Classic, .seats = {{0}, {1}, {0}, {0}, {0}, {0}, {0}, {0}}});
    ExpectModestTraffic(3);
}

TEST_F(RealNetworkTest, AMasterThatRunsSixBotsSendsLittleMoreThanAPlayer) {
    Prepare();
    GatherInLobby({.mode = ModeId::BixelBattle, .bots = 6, .map = "ChristmasHome"});
    StartTogether();
    RunFor(4);              // until they have met
    ExpectModestTraffic(5); // 3.3 to 4.2, depending on how much the bots fight
}

TEST_F(RealNetworkTest, ARunnerStaysInStepOverABadLineUntilTheServiceStops) {
    Prepare({{.loss = 0.05, .delay = std::chrono::milliseconds(75)}});
    StartOnline({.password = "sesame"});
    On(1, [this] {
        Hold(Key::W);
        RunFor(1);
        Release(Key::W);
    });
    ExpectAgreement();
    EXPECT_FALSE(relay->HasCarried("sesame"));

    server.reset();
    AwaitAll([] { return Menu().IsShown(MenuManager::TITLE); }, "the title", 20);
}

/// The bodies and animators of every character, players' and bots', as the master sees them.
List<int> CharacterViews() {
    List<int> ids;
    for (const Ref<Character>& character : World::FindAll<Character>())
        if (character->netView && character->ViewId() != 0) {
            ids.Add(character->ViewId());
            ids.Add(character->AnimatorViewId());
        }
    return ids;
}

/// Of every bot, by view id; a dead one stands at no place, as it has nothing to stream.
List<Vec3> BotPlaces() {
    List<Ref<Character>> bots = World::FindAll<Character>();
    bots.RemoveIf([](const Ref<Character>& character) { return !character->isBot || !character->netView; });
    std::ranges::sort(bots, {}, [](const Ref<Character>& bot) { return bot->ViewId(); });
    List<Vec3> places;
    for (const Ref<Character>& bot : bots) places.Add(bot->dead ? Vec3{0, -1e6f, 0} : bot->object.Position());
    return places;
}

TEST_F(RealNetworkTest, AnIntruderCannotTakeOverTheCharactersOrTheBots) {
    Prepare();
    GatherInLobby({.bots = 2});
    StartTogether();
    GiveEndlessLives();
    RunFor(2);

    RawClient intruder(server->Port());
    intruder.meanwhile = [this] { RunFrames(1); };
    intruder.Greet();
    ASSERT_EQ(intruder.Join(On(0, [] { return Network::RoomName(); })), std::nullopt);
    const List<int> victims = On(0, [] { return CharacterViews(); });
    ASSERT_GE(victims.Count(), 8); // two players and two bots

    // It asks for everything, then streams what it heard earlier as its own, for ten seconds.
    for (const int view : victims) intruder.Send(messages::TakeOver{view});
    for (const int view : victims) {
        SCOPED_TRACE(view);
        const auto refusal = intruder.Await<messages::TakeOverRefused>();
        EXPECT_TRUE(victims.Contains(refusal.view));
        EXPECT_NE(refusal.owner, intruder.player);
    }
    On(1, [this] { Hold(Key::W); });
    std::deque<messages::SendStates> heard;
    const auto placesNow = [this] {
        return std::pair(On(0, [] { return BotPlaces(); }), On(1, [] { return BotPlaces(); }));
    };
    auto [lastPlayed, lastCopied] = placesNow();
    // For each bot, how long its copy on the other machine has stood while the master's bot moved.
    std::vector<float> stood(lastPlayed.Count());
    float longestStood = 0, played = 0;
    constexpr float attack = 10; // seconds
    for (float sinceSent = 0; played < attack; played += frameLength, sinceSent += frameLength) {
        while (const auto states = intruder.Take<messages::States>()) heard.push_back(states->batch);
        if (sinceSent >= 0.1f && heard.size() > 20) {
            sinceSent = 0;
            intruder.Send(heard.front(), Delivery::Unreliable);
            intruder.Send(messages::TakeOver{victims[static_cast<int>(played * 10) % victims.Count()]});
            heard.pop_front();
        }
        RunFrames(1);
        const auto [playedNow, copiedNow] = placesNow();
        ASSERT_EQ(playedNow.Count(), lastPlayed.Count());
        ASSERT_EQ(copiedNow.Count(), lastPlayed.Count());
        const auto moved = [](Vec3 from, Vec3 to) { return Distance(from, to) > 0.01f; };
        for (int bot = 0; bot < playedNow.Count(); ++bot) {
            const bool dead = copiedNow[bot].y < -1e5f;
            if (dead || moved(lastCopied[bot], copiedNow[bot]))
                stood[bot] = 0;
            else if (moved(lastPlayed[bot], playedNow[bot]))
                stood[bot] += frameLength;
            longestStood = std::max(longestStood, stood[bot]);
        }
        lastPlayed = playedNow;
        lastCopied = copiedNow;
    }
    On(1, [this] { Release(Key::W); });
    fmt::print("a bot's copy stood while the bot moved for at most {:.2f} s\n", longestStood);
    EXPECT_LT(longestStood, 2);
    while (const auto change = intruder.Take<messages::OwnerChanged>())
        EXPECT_FALSE(victims.Contains(change->view)) << change->view << " went to " << change->owner;
    OnAll([intruderId = intruder.player] {
        EXPECT_TRUE(Manager().IsPlaying());
        for (const Ref<NetworkView>& view : Network::Views())
            if (view->IsKept()) EXPECT_NE(view->Owner().Id(), intruderId) << view->object.name;
    });
    ExpectAgreement(2);
}

TEST_F(RealNetworkTest, IntrudersWhoComeAndGoOverAndOverDropNobody) {
    Prepare();
    GatherInLobby({.bots = 2});
    StartTogether();
    GiveEndlessLives();
    RunFor(1);

    // From one address, each asks to come in again as fast as the service lets one ask, and at every arrival the
    // master sends the joiner what it must know.
    const std::string room = On(0, [] { return Network::RoomName(); });
    std::vector<std::unique_ptr<RawClient>> intruders;
    for (int i = 0; i < 24; ++i) {
        intruders.push_back(std::make_unique<RawClient>(server->Port()));
        intruders.back()->meanwhile = [this] { RunFrames(1); };
        intruders.back()->Greet();
    }
    int ticket = 0;
    for (const auto& intruder : intruders)
        for (int i = 0; i < 90; ++i) intruder->Send(messages::JoinRoom{++ticket, room});
    constexpr float attack = 8; // seconds
    for (float played = 0, sinceSent = 0; played < attack; played += frameLength, sinceSent += frameLength) {
        if (sinceSent >= 0.125f) {
            sinceSent = 0;
            for (const auto& intruder : intruders) intruder->Send(messages::JoinRoom{++ticket, room});
        }
        RunFrames(1);
    }
    int arrivals = 0;
    for (const auto& intruder : intruders) {
        while (intruder->Take<messages::RoomJoined>()) ++arrivals;
        intruder->Send(messages::LeaveRoom{});
    }
    EXPECT_GT(arrivals, 16);
    RunFor(2);
    OnAll([] {
        EXPECT_TRUE(Network::InRoom());
        EXPECT_EQ(Network::Players().Count(), 2);
        EXPECT_TRUE(Manager().IsPlaying());
    });
    ExpectAgreement(2);
}

} // namespace
} // namespace tolvenar
