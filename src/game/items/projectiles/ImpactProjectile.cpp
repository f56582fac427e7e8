/*
 * Resets a projectile's looks for its next flight, and plays its ending when a subclass asks for
 * it.
 */
#include "game/items/projectiles/ImpactProjectile.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/effects/TrailRenderer.h"
#include "game/match/GameManager.h"

namespace tolvenar {

void ImpactProjectile::EnableMe() {
    TriggerBixel::EnableMe();
    effect.Stop();
    // Otherwise the trail could stretch from the last flight's end to the new start.
    if (myTrail) myTrail->Clear();
}

void ImpactProjectile::ShowEffects() {
    if (GameManager::instance->USEDECALS == "On") decalPool.Leave(object);
    ShowSplash();
}

void ImpactProjectile::ShowSplash() {
    if (effect.gameObject) effect.gameObject->SetActive(true);
    effect.Play();
}

void ImpactProjectile::PlaySound() const {
    if (sound) sound->Play();
}

} // namespace tolvenar
