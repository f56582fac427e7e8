#pragma once

#include "app/Game.h"
#include "support/SteppedTest.h"

namespace tolvenar {

/// The real game with its real content, windowless and seeded.
/// A test sets `options` and any preferences, then calls `Launch` or `LaunchToTitle`.
class GameTest : public SteppedTest {
protected:
    /// Starts the game, on its first scene. Once it runs, this quits and starts it again with what it had stored.
    void Launch();
    /// Throws, which fails the test, when the title does not come up.
    void LaunchToTitle();

    /// Whether some text on screen contains `text`.
    static bool Shows(std::string_view text);
    /// The middle of the control that reads, or is named, `label`; waits a moment for it to come within reach.
    /// Throws, listing what is on screen, when it does not.
    Vec2 Locate(std::string_view label);
    void Click(std::string_view label) { ClickAt(Locate(label)); }
    void Tap(std::string_view label) { TapAt(Locate(label)); }

    /// Call before launching to make `Screenshot` possible.
    void DrawOffscreen(int width = 1280, int height = 720);
    static void Screenshot(const std::string& path);

    void StepOnce() override { game.value().Step(frameLength); }

    GameOptions options;
    std::optional<Game> game;
};

} // namespace tolvenar
