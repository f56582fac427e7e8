#pragma once

#include "net/server/Server.h"
#include "support/MatchTest.h"

#include <sys/types.h>

namespace tolvenar {

/// Several machines round a real service on loopback. The managers are singletons, so each further machine is a
/// process of its own, which runs a script against its own copy of this fixture.
class OnlineTest : public MatchTest {
protected:
    struct Machine {
        pid_t process = 0;
        int startPipe = -1;
    };

    /// Seconds. The machines' clocks run apart, so every wait for another one is generous.
    static constexpr float patience = 180;

    /// Call before `GoOnline`. The machine waits for `SwitchOn`, goes online under that name, and runs `script`.
    Machine Prepare(const std::string& nickName, const std::function<void()>& script);
    void SwitchOn(const Machine& machine) const;
    /// Plays on until the machine's script has ended; a failure there fails the test.
    void AwaitEnd(const Machine& machine);

    /// Launches the game and connects. The test's own process starts the service.
    void GoOnline(const std::string& nickName);
    void CreateCustomRoom(ModeId mode, int bots, const std::string& password = "");
    /// Asks to join the first room listed, among the private ones when there is a password.
    void JoinCustomRoom(const std::string& password = "");

    /// Lets the other machines of the room know something, as a property of this one's player.
    static void Announce(std::string_view key, int value = 1);
    int AwaitAnnouncement(std::string_view key);

    void StepOnce() override;
    void TearDown() override;

    std::optional<Server> service;

private:
    List<pid_t> running;
};

} // namespace tolvenar
