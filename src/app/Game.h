#pragma once

#include "engine/Engine.h"
#include "net/client/NetworkSettings.h"

namespace tolvenar {

struct GameOptions {
    EngineOptions engine;
    NetworkSettings network;
    /// Opens the cut scene with the developer tools instead of the game.
    bool developerScene = false;
};

/// The whole game, assembled the same way for the player, the tests and the benchmarks: engine, network client and
/// content, starting on the first scene. Only one exists at once.
class Game {
public:
    /// Throws `WindowError` when a window is asked for and cannot be had.
    explicit Game(const GameOptions& options = {});
    ~Game();

    /// Runs one frame, `seconds` after the last.
    void Step(float seconds) { engine.Step(seconds); }
    /// Puts the last frame drawn on the screen now, if no step has shown it yet.
    void ShowDrawnFrame() { engine.ShowDrawnFrame(); }
    /// Runs in real time until the player quits.
    void Run();

private:
    Engine engine;
};

} // namespace tolvenar
