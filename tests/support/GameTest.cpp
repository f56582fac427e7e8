/*
 * Starts the whole game for a test and finds its way around the screen by the texts that a player
 * would see. Waiting means running frames, so the helpers that wait also advance the game.
 */
#include "support/GameTest.h"

#include "engine/platform/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRect.h"
#include "game/match/MenuManager.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace tolvenar {

void GameTest::Launch() {
    if (game) {
        // The old game has to be gone before the preferences are loaded again, so that the new one
        // starts from what was stored.
        game.reset();
        Preferences::Load();
    }
    // These two questions would be in the way.
    if (!Preferences::HasKey("RequestedReview")) Preferences::SetInt("RequestedReview", 1);
    if (!Preferences::HasKey("TutorialPrompt")) Preferences::SetString("TutorialPrompt", "Complete");
    game.emplace(options);
}

void GameTest::LaunchToTitle() {
    Launch();
    if (!RunUntil([] { return MenuManager::instance && MenuManager::instance->IsShown(MenuManager::TITLE); }))
        throw std::runtime_error("the title did not come up");
    RunFrames(2); // so that the menu scene's components have started
}

bool GameTest::Shows(std::string_view text) {
    return std::ranges::any_of(EventSystem::VisibleTexts(),
                               [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

Vec2 GameTest::Locate(std::string_view label) {
    constexpr float patience = 3; // seconds
    // A control may still be on its way in after a click, so the search is repeated every frame
    // until the patience runs out.
    if (!RunUntil([&] { return static_cast<bool>(EventSystem::FindControl(label)); }, patience))
        throw std::runtime_error(
            fmt::format("no control \"{}\" among: {}", label, fmt::join(EventSystem::VisibleTexts(), " | ")));
    return UiRect::FrameOf(EventSystem::FindControl(label)->object).Center();
}

void GameTest::DrawOffscreen(int width, int height) {
    options.engine.window = WindowOptions{.width = width, .height = height, .offscreen = true};
    Engine::drawsEachFrame = false;
}

void GameTest::Screenshot(const std::string& path) { EXPECT_TRUE(Renderer::SaveScreenshot(path)) << path; }

} // namespace tolvenar
