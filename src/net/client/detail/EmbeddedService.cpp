/*
 * Starts the room service on demand and reports its port. Its log lines are collected under a
 * mutex and written when PassOnLog is called.
 */
#include "net/client/detail/EmbeddedService.h"

#include "engine/core/Log.h"

namespace tolvenar {

std::uint16_t EmbeddedService::Provide(const NetworkSettings& settings) {
    using Embedding = NetworkSettings::Embedding;
    if (settings.embedding == Embedding::None) return settings.port;
    // A running server keeps its port whatever the settings say now, so Configure stops it first.
    if (server) return server->Port();

    const bool isPublic = settings.embedding == Embedding::Public;
    try {
        server.emplace(isPublic ? "0.0.0.0" : "127.0.0.1", settings.port, [this](const std::string& line) {
            constexpr std::size_t mostLines = 64;
            const std::scoped_lock lock(mutex);
            // Once 64 lines are waiting, further ones are dropped until PassOnLog empties the
            // list.
            if (lines.size() < mostLines) lines.push_back(line);
        });
        return server->Port();
    } catch (const std::runtime_error& error) {
        if (isPublic) throw;
        Log::Info("Looking for a service that is already running: {}", error.what());
        return settings.port;
    }
}

void EmbeddedService::PassOnLog() {
    if (!server) return;
    const std::scoped_lock lock(mutex);
    for (const std::string& line : std::exchange(lines, {})) Log::Warning("{}", line);
}

} // namespace tolvenar
