#include "game/items/triggers/StatusTriggers.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/Layers.h"
#include "game/items/triggers/TriggerBixel.h"
#include "game/santa/Santa.h"

namespace tolvenar {

void TriggerEffect::OnTriggerEnter(Collider& other) {
    const auto santa = other.object.Get<Santa>();
    if (!mine || !santa || objsHit.Contains(other.object)) return;
    santa->netView->Call(call, To::All, effects);
    if (!canHitTwice) objsHit.Add(other.object);
}

void DestroyProjectile::OnTriggerEnter(Collider& other) {
    const auto projectile = other.object.Get<TriggerBixel>();
    if (other.object.GetLayer() != layers::Projectile || !projectile) return;
    // Its own rule may have ended it at this very touch, and the shield still stops it with a pop.
    if (!projectile->WasLaunched() || projectile->team == team) return;
    if (blockSound) blockSound->Play();
    projectile->Snuff();
}

} // namespace tolvenar
