/*
 * Launches a fireball from the muzzle's position but along the direction of use, whichever way the
 * muzzle itself is turned.
 */
#include "game/items/weapons/FireFlower.h"

#include "engine/audio/AudioSource.h"
#include "game/characters/bixel/Bixel.h"

namespace tolvenar {

void FireFlower::SetPosition() { HoldAt(*myBixel->rightHandItemPos); }

void FireFlower::UseItem(Vec3 dir) {
    sound->Play();
    myBixel->InstantiateProjectile(fireBall, shootPos->Position(), Quat::LookRotation(dir));
}

} // namespace tolvenar
