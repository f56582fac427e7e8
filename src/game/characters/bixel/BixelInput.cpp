/*
 * Turns one reading of the controls into at most one action. ReadInput tries the slots in a fixed
 * order, and each attempt checks whether it may act, then passes the action to a ride, a held item
 * or the Bixel's own attack. The Bixel's own attacks go out to all machines, while the cooldowns
 * are set here.
 */
#include "game/characters/bixel/Bixel.h"
#include "game/match/input/Controls.h"
#include "game/vehicles/Vehicle.h"

namespace tolvenar {

void Bixel::ReadInput() {
    if (climbing) {
        if (myInput->jump) netView->Call("StopClimbing", To::All);
    } else if (!crawling || actsWhileCrawling) {
        // The chain stops at the first attempt that returns true, so left and right pressed
        // together fire only the left one if it can act.
        TryLeft() || TryRight() || TryJump() || TryShift() || TryPickUp();
    }
}

bool Bixel::TryLeft() {
    if (!myInput->attackLeft || !IsFree(ATTZERO) || casting) return false;
    if (const auto vehicle = RiddenVehicle()) {
        SetCooldown(ATTZERO, vehicle->vehicleAttacks[Vehicle::primary].cooldown);
        vehicle->AttackZero(GetHitPoint() - vehicle->projectilePos->Position());
    } else if (heldItem) {
        UseHeldItem();
    } else {
        UseLeft();
    }
    return true;
}

bool Bixel::TryRight() {
    // Unlike the left slot, this one does not wait for casting to end.
    if (!myInput->attackRight || !IsFree(ATTONE)) return false;
    if (const auto vehicle = RiddenVehicle()) {
        vehicle->AttackOne(GetHitPoint() - vehicle->projectilePos->Position());
        SetCooldown(ATTONE, vehicle->vehicleAttacks[Vehicle::secondary].cooldown);
    } else {
        UseRight();
    }
    return true;
}

bool Bixel::TryJump() {
    if (!myInput->jump || !IsFree(SPACE) || casting || inVehicle || (autoing && !jumpsWhileAttacking)) return false;
    netView->Call("JumpMove", To::All);
    SetCooldown(SPACE);
    return true;
}

bool Bixel::TryShift() {
    if (!myInput->shift || !IsFree(SHIFT)) return false;
    if (const auto vehicle = RiddenVehicle()) {
        vehicle->ShiftMove(GetHitPoint());
        SetCooldown(SHIFT, vehicle->vehicleAttacks[Vehicle::shift].cooldown);
    } else {
        UseShift();
    }
    return true;
}

bool Bixel::TryPickUp() {
    if (!myInput->pickUp || casting) return false;
    Interact();
    return true;
}

void Bixel::UseHeldItem() {
    SetCooldown(ATTZERO, heldItem->cooldown);
    heldItem->netView->Call("UseItem", To::All, Direction(heldItem->projectilePos->Position(), GetHitPoint()));
}

void Bixel::UseLeft() { SendAttack(ATTZERO, "AttackZero", CameraForward()); }

void Bixel::UseRight() { SendAttack(ATTONE, "AttackOne", CameraForward()); }

void Bixel::UseShift() { SendAttack(SHIFT, "ShiftMove", Vec3::zero); }

// The cooldown starts here at once, without waiting for any answer to the call, so a held button
// cannot send the attack again meanwhile.
void Bixel::SendAttack(int slot, std::string_view call, Vec3 argument) {
    netView->Call(call, To::All, argument);
    SetCooldown(slot);
}

} // namespace tolvenar
