/*
 * Translates attack names from the table into actions of three kinds of Santa. The shared
 * PreAttack has already checked range and cooldown; each override acts and then starts the
 * cooldown itself, unless the action was refused or went to the shared code.
 */
#include "game/bots/playable/AISantaVariants.h"

#include "game/santa/kit/Gun.h"
#include "game/santa/variants/Bunny.h"
#include "game/santa/variants/Cupid.h"
#include "game/santa/variants/Stelf.h"

namespace tolvenar {

void AIStelf::UseAttack(Attack& attack, float distance) {
    // The shared code drives the body and starts the cooldown itself, so this must return.
    if (attack.isMovement) return AISanta::UseAttack(attack, distance);
    // No cooldown starts, so the attack goes out as soon as the enemy is seen.
    if (!mySanta->CanSee(*currentEnemy)) return;
    if (attack.name == "AnimateThrow")
        mySanta.As<Stelf>()->AttackAt(GetPositionAroundEnemy() + GetPrediction(attack, distance));
    else
        mySanta->netView->Call(attack.name, To::All);
    Cooldown(attack);
}

void AICupid::UseAttack(Attack& attack, float distance) {
    if (attack.isMovement) return AISanta::UseAttack(attack, distance);
    if (attack.name == "AnimateShot")
        mySanta.As<Cupid>()->ShootAt(GetPositionAroundEnemy() + GetPrediction(attack, distance));
    else
        mySanta->netView->Call(attack.name, To::All);
    Cooldown(attack);
}

void AIBunny::UseAttack(Attack& attack, float) {
    const auto bunny = mySanta.As<Bunny>();
    const Vec3 muzzle = bunny->shootPos->Position();
    if (attack.name == "AttackZero") {
        if (!bunny->myGun->CanShoot()) return;
        // The shot is aimed from the camera, though its trail starts at the muzzle.
        bunny->ShootGun(bunny->CameraPosition(), GetPositionAroundEnemy() - bunny->CameraPosition());
        bunny->SpawnTrail(muzzle);
    } else if (attack.name == "Shift") {
        if (!bunny->ThrowEgg()) return;
    } else {
        bunny->netView->Call(attack.name, To::All, GetPositionAroundEnemy() - muzzle);
    }
    Cooldown(attack);
}

} // namespace tolvenar
