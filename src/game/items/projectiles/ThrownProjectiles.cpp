/*
 * Throws a body by impulse, or carries a damage trigger out and back. ForceBixel switches its body
 * between moving and kinematic as it is enabled and ended. Frisbee runs on one timer for both
 * legs, with `completedThrow` telling which leg it is on and whether the extra damage is applied.
 */
#include "game/items/projectiles/ThrownProjectiles.h"

#include "engine/physics/RigidBody.h"

namespace tolvenar {

void ForceBixel::OnCreate() { rb = object.Get<RigidBody>(); }

void ForceBixel::EnableMe() {
    ImpactProjectile::EnableMe();
    rb->SetKinematic(false);
    // Speed left from an earlier throw would add to the impulse.
    rb->SetVelocity({});
    rb->AddImpulse(object.Forward() * force);
}

void ForceBixel::DisableMe() {
    rb->SetKinematic(true);
    ImpactProjectile::DisableMe();
}

void ForceBixel::Triggered(Collider&) {
    Land();
    ShowEffects();
    DisableMe();
}

void ForceBixel::Land() {
    rb->SetKinematic(true);
    PlaySound();
    if (!usePosition || !effect.gameObject) return;
    // Detached before DisableMe(), so that the splash does not depend on the projectile any more.
    effect.gameObject->SetParent(nullptr);
    effect.gameObject->SetPosition(object.Position());
}

void Frisbee::OnCreate() { trigger = object.Get<TriggerBixel>(); }

void Frisbee::Throw(Vec3 direction, SceneObject& from) {
    if (std::exchange(completedThrow, false)) trigger->damage -= damageIncrease; // something ended the last one early
    initialDir = direction;
    thrower = from;
    timer = 0;
    SetEnabled(true);
}

void Frisbee::OnFrame() {
    if (!thrower || !trigger->IsEnabled()) return DisableMe();
    timer += Time::Delta();
    if (completedThrow) {
        // Aims at where the thrower is now: after 0.75 s of 1.5 it is halfway between the turning
        // point and the thrower, even a moving one.
        object.SetPosition(Lerp(startPos, thrower->Position(), timer / firstTimer));
        if (timer > firstTimer) DisableMe();
        return;
    }
    object.Move(initialDir * (speed * Time::Delta()));
    if (timer <= firstTimer) return;
    completedThrow = true;
    timer = 0;
    startPos = object.Position();
    trigger->ClearHits();
    trigger->damage += damageIncrease;
}

void Frisbee::DisableMe() {
    if (std::exchange(completedThrow, false)) trigger->damage -= damageIncrease;
    SetEnabled(false);
    trigger->DisableMe();
}

} // namespace tolvenar
