/*
 * Turns the command line into one benchmark run and prints its figures as a line of JSON.
 * Measure() declares the subcommands, whose callbacks fire inside CLI11's parse, so the benchmark
 * has already run by the time the parse returns. The exit status then tells whether errors were
 * logged meanwhile. An exception that is not a parse error passes up to main(), which prints its
 * message and exits with failure.
 */
#include "Benchmarks.h"
#include "engine/core/Log.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>

namespace tolvenar {
namespace {

void Report(const nlohmann::json& figures) { std::cout << figures.dump() << '\n'; }

void DeclareMatch(CLI::App& app) {
    // Static because CLI11 keeps references to these fields and writes to them during the parse,
    // after this function has returned. The callback reads them then too, without a capture.
    static MatchOptions options;
    CLI::App& command = *app.add_subcommand("match", "Play an offline match of eight bots, and measure it");
    command.add_option("--mode", options.mode, "The mode's number")->type_name("INDEX")->required();
    command.add_option("--map", options.map, "The map's scene")->type_name("SCENE")->required();
    command.add_option("--seconds", options.seconds, "Stop after this much simulated time")
        ->check(CLI::Range(1.f, 86400.f))
        ->capture_default_str();
    command.add_option("--seed", options.seed, "Of the game's random numbers")->capture_default_str();
    command.add_option("--bixels", options.bixels, "Let the bots play the first N Bixels")->type_name("N");
    command.add_flag("--render", options.render, "Draw every frame at 1280 x 720, following a bot");
    // The exclusion holds in both directions. It finds the other flag by name, so --render has to
    // be declared first.
    command.add_flag("--sample", options.sample, "Draw only a burst every ten seconds, without and with effects")
        ->excludes("--render");
    // An option rather than a flag, so it needs a word after it.
    command.add_option("--effects", options.effects, "Shadows and bloom; off unless asked for")->type_name("on|off");
    command.add_flag("--endless", options.endless,
                     "Bixels never run out of lives, so that only points or the Santa's fall end the match");
    command.add_option("--shot", options.shot, "Save the last frame as a PNG")->type_name("FILE");
    command.callback([] { Report(RunMatch(options)); });
}

void DeclareGallery(CLI::App& app) {
    static std::string folder, only;
    CLI::App& command = *app.add_subcommand("gallery", "Write a PNG of every menu page, map and model");
    command.add_option("DIR", folder, "Where the pictures go")->required();
    command.add_option("--only", only, "Just the pictures with this word in their name")->type_name("WORD");
    command.callback([] { Report(RunGallery(folder, only)); });
}

void DeclarePostcards(CLI::App& app) {
    static std::string folder;
    CLI::App& command = *app.add_subcommand("postcards", "Photograph the maps for the menus");
    command.add_option("DIR", folder, "Where the pictures go: assets/postcards")->required();
    command.callback([] { Report(RunPostcards(folder)); });
}

void DeclareLoad(CLI::App& app) {
    static int clients = 1000;
    static double seconds = 10;
    CLI::App& command = *app.add_subcommand("load", "Fill a tolvenar-server with rooms of eight that play");
    command.add_option("--clients", clients, "How many")->check(CLI::Range(2, 2000))->capture_default_str();
    command.add_option("--seconds", seconds, "For how long")->check(CLI::Range(1, 600))->capture_default_str();
    command.callback([] { Report(RunLoad(clients, seconds)); });
}

int Measure(int argc, char** argv) {
    CLI::App app("Measures and photographs Tolvenar, for its developers.", "tolvenar-bench");
    app.failure_message(CLI::FailureMessage::help);
    // Exactly one, so two benchmarks cannot share a process and its peak memory.
    app.require_subcommand(1);
    DeclareMatch(app);
    DeclareGallery(app);
    DeclarePostcards(app);
    DeclareLoad(app);
    // On a parse error, and for --help too, this macro returns from Measure() with CLI11's own
    // exit code. The line below is reached only after a benchmark has run.
    CLI11_PARSE(app, argc, argv);
    return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace tolvenar

int main(int argc, char** argv) {
    try {
        return tolvenar::Measure(argc, argv);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
