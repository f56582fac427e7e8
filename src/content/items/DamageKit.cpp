/*
 * Wires the parts that attacks share: a switched-off damage volume, and a projectile's hidden
 * model, trail, mark and impact. `WireDamage` serves `AddDamage` in the header, and `Dress` comes
 * after it on a projectile.
 */
#include "content/items/DamageKit.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "game/Layers.h"

namespace tolvenar {

void WireDamage(TriggerBixel& trigger, Collider& volume, int damage) {
    volume.object.SetLayer(layers::Projectile);
    volume.SetTrigger(true);
    volume.SetEnabled(false);
    trigger.toDisable.Add(volume);
    trigger.damage = damage;
    trigger.SetEnabled(false);
}

SceneObject& Dress(ImpactProjectile& projectile, const ProjectileLook& look) {
    SceneObject& root = projectile.object;
    SceneObject& model = AddPart(root, "Model", {}, look.shape, look.material);
    model.SetActive(false);
    // The model is the first entry that recipes here put in this list; `SetAblaze` relies on that
    // to find it.
    projectile.objToDisable.Add(model);
    if (look.trailWidth > 0) projectile.myTrail = AddTrail(root, effects::Streak(look.color, look.trailWidth), 0.15f);
    if (look.leavesMark) projectile.decalPool.toPool = SplatDecal(look.color);

    // A sibling of the model, so that hiding the model does not cut off the hit's particles and
    // sound.
    SceneObject& impact = root.AddChild("Impact");
    projectile.effect.gameObject = impact;
    projectile.effect.particles = {AddEffect(impact, look.impact)};
    // `look.sound` is dereferenced unchecked and must not be null.
    projectile.sound = AddSound(impact, *look.sound);
    return model;
}

Picture AbilityIcon(const std::string& name) { return Picture::Icon("abilities/" + name); }

} // namespace tolvenar
