#include "support/OnlineTest.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/match/network/BixelNetworkManager.h"
#include "net/client/Network.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace tolvenar {

OnlineTest::Machine OnlineTest::Prepare(const std::string& nickName, const std::function<void()>& script) {
    int ends[2];
    if (game || pipe(ends) != 0) throw std::runtime_error("another machine cannot be prepared now");
    std::fflush(nullptr);
    const pid_t process = fork();
    if (process < 0) throw std::runtime_error("another machine could not be started");
    if (process > 0) {
        close(ends[0]);
        running.Add(process);
        return {process, ends[1]};
    }

    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (read(ends[0], &options.network.port, sizeof options.network.port) <= 0) _exit(EXIT_FAILURE);
    options.engine.seed += static_cast<std::uint64_t>(running.Count()) + 1;
    try {
        GoOnline(nickName);
        script();
    } catch (const std::exception& failure) {
        ADD_FAILURE() << nickName << ' ' << failure.what();
    }
    MatchTest::TearDown();
    game.reset();
    std::fflush(nullptr);
    _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

void OnlineTest::SwitchOn(const Machine& machine) const {
    ASSERT_GT(write(machine.startPipe, &options.network.port, sizeof options.network.port), 0);
    close(machine.startPipe);
}

void OnlineTest::AwaitEnd(const Machine& machine) {
    int status = -1;
    bool ended = false;
    Await([&] { return ended = ended || waitpid(machine.process, &status, WNOHANG) > 0; }, "a machine's end", patience);
    running.Remove(machine.process);
    EXPECT_EQ(status, 0) << "the other machine failed";
}

void OnlineTest::GoOnline(const std::string& nickName) {
    if (options.network.port == 0) options.network.port = service.emplace("127.0.0.1", 0, [](auto&) {}).Port();
    options.network.embedding = NetworkSettings::Embedding::None;
    LaunchWithArena();
    BixelNetworkManager::instance->nameBox->SetText(nickName);
    Menu().PlayButton();
    Await([] { return Network::InLobby() && Menu().IsShown(MenuManager::MAIN); }, "the main menu", patience);
}

void OnlineTest::CreateCustomRoom(ModeId mode, int bots, const std::string& password) {
    BixelNetworkManager& network = *BixelNetworkManager::instance;
    network.password->SetText(password);
    network.maxPlayerText->SetNumber(GameManager::SEATS);
    network.gameMode->text = Lobby().rules.gameMode[static_cast<int>(mode)]->name;
    network.gameMap->text = arena;
    network.CreateCustomGame();
    Await(Network::InRoom, "the room", patience);
    for (int added = 0; added < bots; ++added) Lobby().AddBot();
}

void OnlineTest::JoinCustomRoom(const std::string& password) {
    BixelNetworkManager& network = *BixelNetworkManager::instance;
    network.JoinLobbyByName(password.empty() ? network.PUBLIC_LOBBY : network.PRIVATE_LOBBY);
    Await([] { return !Network::RoomList().empty(); }, "a listed room", patience);
    const std::string room = Network::RoomList()[0].name;
    if (password.empty()) return network.JoinCustomGame(room);
    network.privatePassField->SetText(password);
    network.JoinCustomPrivateGame(room);
}

void OnlineTest::Announce(std::string_view key, int value) { BixelNetworkManager::SetPlayerProperty(key, value); }

int OnlineTest::AwaitAnnouncement(std::string_view key) {
    std::optional<int> value;
    const auto heard = [&] {
        for (const Player& player : Network::Players())
            if (!player.IsLocal() && player.Has(key)) value = player.GetInt(key);
        return value.has_value();
    };
    Await(heard, key, patience);
    return *value;
}

void OnlineTest::StepOnce() {
    // About four times real time, which the service and the other machines can keep up with.
    std::this_thread::sleep_for(std::chrono::milliseconds(4));
    MatchTest::StepOnce();
}

void OnlineTest::TearDown() {
    for (const pid_t process : running) {
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }
    MatchTest::TearDown();
}

} // namespace tolvenar
