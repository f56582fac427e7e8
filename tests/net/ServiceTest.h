/*
 * Sets up one engine with the real client, a service in the same process and a relay between them,
 * through which raw clients connect as well. Nothing moves on the client's side unless frames run,
 * so each wait here steps the engine until the expected callback has been recorded.
 */
#pragma once

#include "Probe.h"
#include "net/client/NetworkSettings.h"
#include "net/server/Server.h"
#include "support/EngineTest.h"
#include "support/LossyRelay.h"
#include "support/RawClient.h"

#include <mutex>

namespace tolvenar {

/// The real client and a real service on loopback, with raw clients as the other machines.
class ServiceTest : public EngineTest {
protected:
    explicit ServiceTest(LossyRelay::Weather weather = {}) : relay(server->Port(), weather) {
        probe.object.KeepAcrossScenes();
        Network::Configure(NetworkSettings::ForServer(fmt::format("127.0.0.1:{}", relay.Port())));
    }

    void Await(const std::function<bool()>& condition) {
        AwaitCondition(condition, [this] { RunFrames(1); });
    }
    /// The callbacks up to and including that one.
    List<std::string> EventsUntil(const std::string& event) {
        Await([&] { return probe.events.Contains(event); });
        // Hands over the events and leaves none behind, so that the next wait cannot be satisfied
        // by an old one.
        return std::exchange(probe.events, {});
    }

    void Connect() {
        Network::Connect("0.0.1");
        EventsUntil("lobby ");
    }
    void CreateRoom() {
        Connect();
        Network::CreateRoom("Room");
        EventsUntil("joined Room");
    }
    void JoinRoom() {
        Connect();
        Network::JoinRoom("Room");
        EventsUntil("joined Room");
    }

    std::unique_ptr<RawClient> Stranger() {
        auto client = std::make_unique<RawClient>(relay.Port());
        // Keeps the engine running while a raw client waits. It refers to this fixture, so the
        // client must not outlive it.
        client->meanwhile = [this] { RunFrames(1); };
        return client;
    }
    std::unique_ptr<RawClient> Guest() {
        auto client = Stranger();
        client->Greet();
        return client;
    }
    /// In "Room", which it creates if need be.
    std::unique_ptr<RawClient> Roommate() {
        auto client = Guest();
        // Join gives a refusal if there is no such room yet.
        if (client->Join("Room")) client->Create("Room");
        // Waiting for the arrival makes sure that Network::Players() already includes the
        // newcomer.
        if (Network::InRoom()) EventsUntil(fmt::format("{} came", client->player));
        return client;
    }

    List<std::string> ServerLog() {
        const std::scoped_lock lock(logMutex);
        return log;
    }

    std::mutex logMutex;
    List<std::string> log;
    // The order of these members matters: the service logs through the mutex and the list above,
    // and the relay below needs the port that the system picked for 0.
    std::optional<Server> server{std::in_place, "127.0.0.1", 0, [this](const std::string& line) {
                                     const std::scoped_lock lock(logMutex);
                                     log.Add(line);
                                 }};
    LossyRelay relay;
    Probe& probe = Probe::Create(1);
};

} // namespace tolvenar
