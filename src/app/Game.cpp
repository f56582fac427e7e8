#include "app/Game.h"

#include "content/Content.h"
#include "content/match/DefaultControls.h"
#include "content/menus/Menus.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "game/Layers.h"
#include "net/client/Network.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace tolvenar {

namespace {

/// The options, once what the first frame shows has been set going on other cores, as opening the window takes a while.
const EngineOptions& PreparedFor(const EngineOptions& options) {
    if (options.window) PaintFirstSceneAhead();
    return options;
}

} // namespace

Game::Game(const GameOptions& options) : engine(PreparedFor(options.engine)) {
    Network::Configure(options.network);
    layers::SetUpCollisionMatrix();
    InputActions::Define(DefaultControls());
    InputActions::Load();
    StartGame(options.developerScene);
}

Game::~Game() { Preferences::Save(); }

void Game::Run() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    auto due = last;
    while (!Screen::QuitRequested()) {
        const auto now = Clock::now();
        Step(std::chrono::duration<float>(now - last).count());
        last = now;

        // Counting from the last deadline keeps the rate exact, however late a sleep ends.
        if (const int rate = Screen::TargetFrameRate(); rate > 0) {
            due = std::max(due + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
            std::this_thread::sleep_until(due);
        }
    }
}

} // namespace tolvenar
