/*
 * Shows and hides other objects, from the match state each frame or once on being enabled; both
 * ways need MenuManager's instance to exist.
 */
#include "game/screens/widgets/Switches.h"

#include "game/match/MenuManager.h"
#include "net/client/Network.h"

namespace tolvenar {

void ActiveNotInRoom::OnFrame() { toActivate->SetActive(MenuManager::instance->InMenus() && !Network::InRoom()); }

void EnableActivate::OnEnable() {
    toActivate->SetActive(true);
    MenuManager::instance->attackImages[0] = leftAttack;
    MenuManager::instance->attackImages[1] = rightAttack;
    SetAllActive(controlsToActivate, true);
    // Runs last, so an object in both lists ends up hidden.
    SetAllActive(controlsToDeactivate, false);
}

} // namespace tolvenar
