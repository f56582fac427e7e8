/*
 * Turns the command line into GameOptions, plays until the player quits and gives the exit code.
 * Parsing comes first and the profile next, because the stored window size is among the
 * preferences that opening the profile loads; the finished options then go into a single Game.
 * Exceptions thrown on the way end up in main, which prints them.
 */
#include "app/Game.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/platform/UserFiles.h"
#include "net/protocol/Limits.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>
#include <random>

namespace tolvenar {
namespace {

constexpr int smallestSide = 480, largestSide = 16384; // pixels

struct CommandLine {
    GameOptions game;
    bool verbose = false;
    bool windowed = false;
    bool host = false;
    std::string profile;
    std::string server;
};

void DeclareOptions(CLI::App& app, CommandLine& given) {
    app.failure_message(CLI::FailureMessage::help);
    app.set_version_flag("--version", "Tolvenar " TOLVENAR_VERSION);
    app.add_flag("-v,--verbose", given.verbose, "Print what the game is doing");
    app.add_flag("--windowed", given.windowed, "Start in a 1280 x 720 window, whatever the settings say");
    app.add_option("--profile", given.profile, "Keep settings and progress apart under this name")
        ->type_name("NAME")
        ->check([](const std::string& name) {
            // An empty answer tells CLI11 that the value is fine; anything else becomes the error
            // text.
            return UserFiles::IsValidProfileName(name) ? "" : "use up to 64 letters, digits, '-' and '_'";
        });
    app.add_flag("--developer", given.game.developerScene, "Open the developers' scene: a cut scene and a free camera");
    app.add_option("--seed", given.game.engine.seed, "Seed the game's random numbers");
    app.add_option("--server", given.server, "Play on someone else's server")
        ->type_name("HOST[:PORT]")
        ->excludes(app.add_flag("--host", given.host,
                                fmt::format("Let other machines join this one, on UDP port {}", defaultServicePort)));
}

NetworkSettings ChosenService(const CommandLine& given) {
    using enum NetworkSettings::Embedding;
    // The options --server and --host exclude each other, so the host flag need not be looked at
    // here.
    if (!given.server.empty()) return NetworkSettings::ForServer(given.server);
    return {.port = defaultServicePort, .embedding = given.host ? Public : Loopback};
}

void OpenProfile(const std::string& name) {
    const auto folder = UserFiles::ProfileFolder(name);
    if (folder.empty()) Log::Warning("There is no home folder, so settings and progress last until you quit.");
    UserFiles::UseFolder(folder);
    Preferences::Load();
}

WindowOptions StoredWindow() {
    const WindowOptions defaults;
    // A stored width of 100 becomes 480 and one of 20000 becomes 16384, so a damaged or odd
    // setting still gives a window of usable size.
    return {.width = std::clamp(Preferences::GetInt(Screen::widthKey, defaults.width), smallestSide, largestSide),
            .height = std::clamp(Preferences::GetInt(Screen::heightKey, defaults.height), smallestSide, largestSide),
            .fullScreen = Preferences::GetInt(Screen::fullScreenKey) != 0,
            .display = Preferences::GetInt(Screen::monitorKey)};
}

int Play(int argc, char** argv) {
    CLI::App app("Tolvenar: a winter party game of small heroes against a giant Santa.", "tolvenar");
    CommandLine given;
    // Set before parsing, so that --seed can overwrite it.
    given.game.engine.seed = std::random_device()();
    DeclareOptions(app, given);
    // The macro itself returns from Play after --help, --version or a mistake, with the exit code
    // that CLI11 picks.
    CLI11_PARSE(app, argc, argv);

    Log::SetVerbose(given.verbose);
    OpenProfile(given.profile);
    given.game.engine.sound = SoundOutput::Device;
    given.game.engine.window = given.windowed ? WindowOptions() : StoredWindow();
    given.game.network = ChosenService(given);
    // The temporary lives until the end of this statement, so its destructor has saved the
    // preferences before Play returns.
    Game(given.game).Run();
    return EXIT_SUCCESS;
}

} // namespace
} // namespace tolvenar

int main(int argc, char** argv) {
    try {
        return tolvenar::Play(argc, argv);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
