#include "Benchmarks.h"
#include "engine/core/Log.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>

namespace tolvenar {
namespace {

void Report(const nlohmann::json& figures) { std::cout << figures.dump() << '\n'; }

void DeclareGallery(CLI::App& app) {
    static std::string folder, only;
    CLI::App& command = *app.add_subcommand("gallery", "Write a PNG of every menu page, map and model");
    command.add_option("DIR", folder, "Where the pictures go")->required();
    command.add_option("--only", only, "Just the pictures with this word in their name")->type_name("WORD");
    command.callback([] { Report(RunGallery(folder, only)); });
}

int Measure(int argc, char** argv) {
    CLI::App app("Measures and photographs Tolvenar, for its developers.", "tolvenar-bench");
    app.failure_message(CLI::FailureMessage::help);
    app.require_subcommand(1);
    DeclareGallery(app);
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
