/*
 * Assembles a playable Cupid on a scene object: model, controller, attacks, sounds and the
 * settings its bot fights by. The model comes first, since AddSanta needs the rig it returns. Two
 * templates are chained: Cupid holds the arrow's, and the arrow holds that of the burst for its
 * impact. The bump volume is built switched off and handed to Cupid.
 */
#include "content/characters/Cast.h"
#include "content/characters/santas/SantaKit.h"
#include "content/characters/santas/SantaModels.h"
#include "engine/navigation/NavAgent.h"
#include "game/Layers.h"
#include "game/bots/playable/AISantaVariants.h"
#include "game/santa/kit/SantaTrigger.h"
#include "game/santa/variants/Cupid.h"

namespace tolvenar {
namespace {

// Shared by the arrow and the bot's "AnimateShot" entry, so that the bot reckons with the speed
// the arrow really has.
constexpr float arrowSpeed = 130;

/// Whoever it touches is smitten, and dawdles for a moment.
void BuildHeartBurst(SceneObject& root) {
    auto& burst = AddDamage<SlowTrigger>(root, 3, 6);
    burst.slowTime = 0.6f;
    auto& timer = root.Add<AddToPoolTimer>();
    // The timer refers to the damage trigger, which therefore has to be added first.
    timer.myDmg = burst;
    timer.effectTime = 0.25f;
    AddPlayingEffect(root, effects::Hearts().Scaled(2).With(effects::ShockRing(palette::pink).Scaled(0.6f)));
    AddSound(root, sounds::Pop, {.playOnEnable = true});
}

void BuildHeartArrow(SceneObject& root) {
    auto& arrow = root.Add<SantaBullet>();
    WireMissile(arrow, {.shape = HeartArrowShape(),
                        .trail = palette::pink,
                        .sound = &sounds::BowShot,
                        .damage = 2,
                        .radius = 1,
                        .speed = arrowSpeed});
    arrow.impact = Template("HeartBurst", BuildHeartBurst);
}

// The ball is centred 3 below the root with a radius of 6, so it spans heights from -9 to 3. It
// sits on a child so that it can have a layer of its own without changing the root's.
Collider& AddBump(SceneObject& root) {
    SceneObject& bump = root.AddChild("Bump", {0, -3, 0});
    bump.SetLayer(layers::HitCharacterOnly);
    bump.Add<SantaTrigger>().damage = 2;
    Collider& volume = AddTrigger<SphereCollider>(bump, 6);
    volume.SetEnabled(false);
    return volume;
}

} // namespace

void BuildCupid(SceneObject& root) {
    const SantaRig rig = AddCupidModel(AddSantaFigure(root));
    auto& cupid = AddSanta<Cupid, AICupid>(root, rig);
    cupid.images = AttackPictures("heart-arrow", "grab", "wing-dash");
    cupid.cooldownTimes = {0.7f, 2.5f, 0.35f, 4};
    cupid.rbMove->speed = 40;
    cupid.rbMove->jumpHeight = 160;
    cupid.arrowHeartBomb = Template("HeartArrow", BuildHeartArrow);
    // Hung from the camera point, so the place where arrows start follows the view.
    cupid.shootPos = rig.cameraPoint.AddChild("ShootPos", {-1.8f, -1.4f, 7});
    cupid.bump = AddBump(root);
    cupid.flapSound = AddSound(root, sounds::Flap, {.pitch = 0.7f});
    cupid.dashSound = AddSound(root, sounds::HeavyWhoosh);

    cupid.bot->easiness = 4;
    cupid.bot->kiteChance = 0.3f;
    cupid.agent->stoppingDistance = 12;
    cupid.bot->extraAttacks = {
        {.name = "HandGrab", .attackRange = 16, .cooldownTime = 7},
        {.name = "AnimateShot", .attackRange = 90, .cooldownTime = 1, .bulletSpeed = arrowSpeed},
        {.name = "Roll", .attackRange = 45, .cooldownTime = 6, .isMovement = true, .disableTime = 0.3f}};
}

} // namespace tolvenar
