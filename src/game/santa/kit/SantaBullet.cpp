/*
 * Starts a missile's flight when it is enabled and ends it on contact or after lifeTime, ready for
 * another.
 */
#include "game/santa/kit/SantaBullet.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/effects/TrailRenderer.h"

namespace tolvenar {

void SantaMissile::Shoot(Vec3 dir) { object.Get<RigidBody>()->SetVelocity(dir.Normalized() * speed); }

void SantaMissile::EnableMe() {
    if (trail) trail->Clear();
    TriggerBixel::EnableMe();
    Shoot(object.Forward());
    expiry = After(lifeTime, [this] { DisableMe(); });
}

void SantaMissile::DisableMe() {
    // A timer left over from this flight would cut the next one short.
    expiry.Stop();
    Shoot({});
    TriggerBixel::DisableMe();
}

void SantaMissile::Triggered(Collider&) {
    Explode();
    DisableMe();
}

} // namespace tolvenar
