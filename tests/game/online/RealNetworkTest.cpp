// The few things that only real sockets show. These run in real time.
#include "net/server/Server.h"
#include "support/LossyRelay.h"
#include "support/OnlineTest.h"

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
        for (float played = 0; played < seconds; played += frameTime) {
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

} // namespace
} // namespace tolvenar
