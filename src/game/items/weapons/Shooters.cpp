/*
 * Each use plays a sound and has the holder launch a projectile, along the aim except for the
 * speaker's wave. The shotgun and the spear are used up by firing.
 */
#include "game/items/weapons/Shooters.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/characters/bixel/Bixel.h"

namespace tolvenar {

void FireFlower::SetPosition() { HoldAt(*myBixel->rightHandItemPos); }

void FireFlower::UseItem(Vec3 dir) {
    sound->Play();
    myBixel->InstantiateProjectile(fireBall, shootPos->Position(), Quat::LookRotation(dir));
}

void Speaker::SetPosition() { HoldAt(myBixel->object, {0, 4, 1}); }

void Speaker::UseItem(Vec3) {
    sound->Play();
    myBixel->InstantiateProjectile(soundWave, object.Position() + object.Forward(), object.Rotation());
}

void Shotgun::SetPosition() { HoldAt(*myBixel->rightHandItemPos); }

void Shotgun::UseItem(Vec3 dir) {
    constexpr int barrels = 2;
    sound->Play();
    effect->Play();
    myBixel->InstantiateProjectile(bullet, shootPos->Position(), Quat::LookRotation(dir));
    // The first shot makes the count 1 and the shotgun stays; the second makes it 2, and Drop then
    // destroys it.
    if (++bulletsShot >= barrels) Drop();
}

void Shotgun::Drop() {
    Item::Drop();
    Destroy();
}

void CandyCaneSpear::SetPosition() { HoldAt(*myBixel->rightHandItemPos); }

void CandyCaneSpear::UseItem(Vec3 dir) {
    sound->Play();
    myBixel->InstantiateProjectile(inFlight, projectilePos->Position(), Quat::LookRotation(dir));
    // The projectile takes the spear's place, so the held one goes at once.
    Destroy();
}

} // namespace tolvenar
