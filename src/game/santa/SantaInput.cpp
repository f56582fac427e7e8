/*
 * Turns pressed buttons into at most one move per call of TryMoves, which stops at the first that
 * succeeds. The four ordinary moves share TryMove and its cooldowns; the ultimate is paid for with
 * charge instead.
 */
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/match/MenuManager.h"
#include "game/match/input/Controls.h"
#include "game/santa/Santa.h"

namespace tolvenar {

void Santa::ReadInput() {
    AnimateWalking();
    TryMoves();
}

bool Santa::TryMoves() { return TryLeft() || TryRight() || TryShift() || TryJump() || TryUltimate(); }

bool Santa::TryLeft() { return TryMove(myInput->attackLeft, LEFT, &Santa::UseLeft); }

bool Santa::TryRight() { return TryMove(myInput->attackRight, RIGHT, &Santa::UseRight); }

bool Santa::TryShift() { return TryMove(myInput->shift, SHIFT, &Santa::UseShift); }

bool Santa::TryJump() { return TryMove(myInput->jump, SPACE, &Santa::UseJump); }

// The cooldown starts only if the move reports success. One that returns false costs nothing and
// leaves the turn to the next in line.
bool Santa::TryMove(bool pressed, int slot, bool (Santa::*use)()) {
    if (!pressed || !CanUse(slot) || !(this->*use)()) return false;
    SetCooldown(slot);
    return true;
}

bool Santa::UseJump() {
    rbMove->Jump();
    return true;
}

bool Santa::TryUltimate() {
    if (ultimateCall.empty()) return false;
    MenuManager& hud = *MenuManager::instance;
    // At a charge of 99 the button still does nothing.
    if (!myInput->ultimate || casting || hud.ultCharge < 100) return false;
    hud.ResetUltimateBar();
    netView->Call(ultimateCall, To::All);
    return true;
}

} // namespace tolvenar
