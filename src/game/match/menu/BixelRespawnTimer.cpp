/*
 * Counts a respawn wait down frame by frame, then has GameManager respawn the character;
 * StopCountdown ends the wait without a respawn.
 */
#include "game/match/menu/BixelRespawnTimer.h"

#include "engine/ui/Text.h"
#include "game/match/GameManager.h"
#include "game/match/MenuManager.h"
#include "game/match/Singleton.h"

namespace tolvenar {

void BixelRespawnTimer::OnStart() { ClaimInstance(*this); }

void BixelRespawnTimer::StartCountdown() {
    go = true;
    timer = initTime;
    ShowTexts(true);
}

void BixelRespawnTimer::StopCountdown() {
    go = false;
    ShowTexts(false);
    MenuManager::instance->DisableShownMenu(respawnMenu);
}

void BixelRespawnTimer::OnFrame() {
    if (!go) return;
    // Once the game is left there is nobody to respawn, so the wait ends and its menu closes.
    if (!GameManager::instance->inGame) return StopCountdown();
    timer -= Time::Delta();
    text->SetNumber(static_cast<int>(timer));
    if (timer >= 0) return;
    // Cleared so that the respawn is asked for once per wait.
    go = false;
    timer = initTime;
    ShowTexts(false);
    GameManager::instance->RespawnCharacter();
}

void BixelRespawnTimer::ShowTexts(bool shown) {
    text->object.SetActive(shown);
    text2->object.SetActive(shown);
}

} // namespace tolvenar
