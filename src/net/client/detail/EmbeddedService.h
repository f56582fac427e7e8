#pragma once

#include "net/client/NetworkSettings.h"
#include "net/server/Server.h"

#include <mutex>
#include <optional>
#include <vector>

namespace tolvenar {

/// The room service inside the game's own process.
class EmbeddedService {
public:
    /// Starts it if the settings ask for that and it is not running, and gives the port to connect to.
    std::uint16_t Provide(const NetworkSettings& settings);
    void Stop() { server.reset(); }
    /// Writes what the service's thread had to say.
    void PassOnLog();

private:
    std::mutex mutex;
    std::vector<std::string> lines;
    std::optional<Server> server;
};

} // namespace tolvenar
