/*
 * Runs the room service until SIGINT or SIGTERM arrives. The server works on its own threads while
 * main waits for the signal; a failure to start is logged and gives a failing exit code.
 */
#include "net/protocol/Limits.h"
#include "net/server/Server.h"

#include <CLI/CLI.hpp>
#include <spdlog/spdlog.h>

#include <csignal>

namespace {

/// Threads inherit the mask, so the signals can only end up in `sigwait`.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

} // namespace

int main(int argc, char** argv) {
    std::string address = "0.0.0.0";
    std::uint16_t port = tolvenar::defaultServicePort;
    CLI::App options("The room service of Tolvenar. Players join it with: tolvenar --server HOST[:PORT]");
    options.add_option("--listen", address, "The address to listen on")->type_name("ADDRESS")->capture_default_str();
    options.add_option("--port", port, "The UDP port; 0 picks a free one")->type_name("N")->capture_default_str();
    CLI11_PARSE(options, argc, argv);

    // Must come before the server is made, as threads already running would keep the old mask and
    // a signal could end the process through them.
    const sigset_t stopSignals = BlockStopSignals();
    try {
        const tolvenar::Server server(address, port, [](const std::string& line) { spdlog::warn("{}", line); });
        spdlog::info("Listening on {}:{}", address, server.Port());
        int received = 0;
        // Leaving the block after this destroys the server, so "Stopped" is logged once it is
        // down.
        sigwait(&stopSignals, &received);
    } catch (const std::exception& error) {
        spdlog::error("Cannot start: {}", error.what());
        return EXIT_FAILURE;
    }
    spdlog::info("Stopped");
    return EXIT_SUCCESS;
}
