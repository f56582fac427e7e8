#pragma once

#include "content/art/Art.h"
#include "content/art/Effects.h"
#include "content/sound/Sounds.h"
#include "engine/physics/Collider.h"
#include "game/items/projectiles/ImpactProjectile.h"
#include "game/items/triggers/TimedTriggers.h"

namespace tolvenar {

// What every attack's recipe is made of.

/// Makes `volume` the trigger's damage volume. Both start switched off, until the trigger is enabled or armed.
void WireDamage(TriggerBixel& trigger, Collider& volume, int damage);

/// A damage trigger with a round volume.
template <class Trigger = TriggerBixel>
Trigger& AddDamage(SceneObject& object, int damage, float radius) {
    Trigger& trigger = object.Add<Trigger>();
    WireDamage(trigger, object.Add<SphereCollider>(radius), damage);
    return trigger;
}

/// How a projectile looks and sounds. It flies along +z.
struct ProjectileLook {
    Shape shape;
    SharedMaterial material;
    Color color;          // of the trail and the mark
    float trailWidth = 1; // 0 for none
    ParticleEffect impact = effects::HitSparks();
    const AudioClip* sound = &sounds::Hit;
    bool leavesMark = true;
};
/// Returns the child that shows in flight, for adding a spin or a stream of particles.
SceneObject& Dress(ImpactProjectile& projectile, const ProjectileLook& look);

/// A blast that hurts for a moment, shows `effect` and plays `sound`. A `NeutralTrigger` hurts friend and foe; a
/// `BixelBasicTrigger` spares its own team.
template <class Trigger = NeutralTrigger>
Trigger& AddBurst(SceneObject& object, int damage, float radius, const ParticleEffect& effect,
                  const AudioClip& sound = sounds::Explosion) {
    Trigger& burst = AddDamage<Trigger>(object, damage, radius);
    burst.effectTime = 0.25f;
    burst.effect.particles = {AddEffect(object, effect)};
    burst.sound = AddSound(object, sound);
    return burst;
}

/// The picture of assets/icons/abilities/`name`.svg.
Picture AbilityIcon(const std::string& name);

} // namespace tolvenar
