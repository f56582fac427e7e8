/*
 * Spreads the preparation of match models and pictures over frames spent in the menus. It starts
 * only where there is a renderer and each frame is drawn, lets the title settle for a second, then
 * goes through the models and after them the icons.
 */
#include "game/match/WarmUp.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "game/match/GameManager.h"
#include "game/match/MenuManager.h"
#include "game/match/network/NetworkSpawner.h"

namespace tolvenar {
namespace {

Routine NextMenuFrame() {
    // Waits at least one frame, then for as long as a match runs, so the work picks up again
    // afterwards where it stopped.
    do co_await NextFrame();
    while (GameManager::instance->inGame);
}

} // namespace

void WarmUp::OnStart() {
    if (Renderer::Current() && Engine::drawsEachFrame) Start(Run());
}

Routine WarmUp::Run() {
    constexpr float titleEntrance = 1; // seconds; its animation is left undisturbed
    co_await Seconds(titleEntrance);

    const NetworkSpawner& spawner = *NetworkSpawner::instance;
    for (const auto* models : {&spawner.bixels, &spawner.santas, &spawner.powerUps, &spawner.items}) {
        for (const Template& model : *models) {
            co_await NextMenuFrame();
            if (model) Renderer::Current()->Prepare(model.Prototype());
        }
    }
    const GameManager& game = *GameManager::instance;
    const MenuManager& menu = *MenuManager::instance;
    for (const auto* pictures : {&game.bixelIcons, &game.santaIcons, &menu.powerUps}) {
        for (const Picture& picture : *pictures) {
            co_await NextMenuFrame();
            if (picture) picture.GetPixels();
        }
    }
}

} // namespace tolvenar
