/*
 * Holds the wiring that several Santas share: missiles, sweet-shooting guns and the two kinds of
 * grab. Callers bring a missile component, a gun model or a Santa, and these functions add the
 * bodies, triggers, sounds and effects and store them in its fields.
 */
#include "content/characters/santas/SantaKit.h"

#include "engine/physics/RigidBody.h"
#include "game/Layers.h"
#include "game/santa/kit/Grabs.h"
#include "game/santa/kit/Gun.h"

namespace tolvenar {
namespace {

/// From the ground up to the shoulders, before a Santa's middle.
Collider& AddReachOfArm(SceneObject& hand) {
    hand.SetLayer(layers::PickUpTrigger);
    // The box is 18 deep and centred 9 ahead, so it starts at the hand's origin and reaches
    // forwards, from 10 below it to 12 above.
    return AddTrigger<BoxCollider>(hand, Vec3{12, 22, 18}, Vec3{0, 1, 9});
}

} // namespace

void WireMissile(SantaMissile& missile, const MissileLook& look) {
    SceneObject& root = missile.object;
    root.tag = StaticStrings::SantaWeapon;
    root.Add<RigidBody>(1, Freeze::Rotation).SetUseGravity(false);
    WireDamage(missile, root.Add<SphereCollider>(look.radius), look.damage);
    missile.speed = look.speed;
    missile.trail = AddTrail(root, effects::Streak(look.trail, look.radius), 0.25f);

    // The launch sound sits on the model and plays on enabling. As the model starts inactive,
    // showing it is what sets the sound off.
    SceneObject& model = AddPart(root, "Model", {}, look.shape, finish::satin);
    if (look.sound) AddSound(model, *look.sound, {.playOnEnable = true});
    model.SetActive(false);
    missile.objToDisable.Add(model);
}

Gun& AddSantaGun(SceneObject& model, SceneObject& muzzle, Color sweets) {
    auto& gun = model.Add<Gun>();
    gun.mySound = AddSound(model, sounds::RapidShot);
    gun.hitSound = AddSound(model, sounds::HitMarker);
    gun.reloadSound = AddSound(model, sounds::Reload);
    gun.muzzleEffect.particles = {AddEffect(muzzle, effects::MuzzleFlash())};
    gun.hitEffects.toSpawn = PooledEffect("CandyHit", effects::HitSparks().With(effects::Shards(sweets).Scaled(0.6f)));
    return gun;
}

void AddGrabs(Santa& santa) {
    SceneObject& hand = santa.object.AddChild("Grab");
    hand.Add<BixelGrab>().mySanta = santa;
    santa.grabCol = AddReachOfArm(hand);
    // The plain grab's volume stays off until it is needed, whereas the one in the prop template
    // is left on.
    santa.grabCol->SetEnabled(false);
    // Goes on the animator's object, so santa.anim must be set before this is called.
    santa.anim->object.Add<GrabMiss>();
    santa.propGrab = Template("PropGrab", [](SceneObject& grab) {
        grab.Add<SantaGrab>().takesBixels = false;
        AddReachOfArm(grab);
    });
}

} // namespace tolvenar
