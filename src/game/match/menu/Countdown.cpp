/*
 * Stops the menus' countdown by clearing its flag and hiding its text together.
 */
#include "game/match/menu/Countdown.h"

#include "engine/ui/Text.h"
#include "game/match/Singleton.h"

namespace tolvenar {

void Countdown::OnCreate() { ClaimInstance(*this); }

void Countdown::StopCountdown() {
    go = false;
    text->object.SetActive(false);
}

} // namespace tolvenar
