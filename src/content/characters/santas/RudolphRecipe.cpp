/*
 * Assembles a playable Rudolph: model, nose laser, gravity bomb, sounds and movement. The nose
 * point under the camera comes before the laser and the glow, as both are attached to it. The
 * bomb's template holds two more, one for the globe that is seen and one for the trigger that
 * pulls, and both take their size from the same radius.
 */
#include "content/characters/Cast.h"
#include "content/characters/santas/SantaKit.h"
#include "content/characters/santas/SantaModels.h"
#include "game/Layers.h"
#include "game/santa/variants/Rudolph.h"
#include "game/santa/variants/RudolphGravityLaserBomb.h"
#include "game/world/hazards/GravityPull.h"
#include "game/world/looks/MaterialEffects.h"

namespace tolvenar {
namespace {

using namespace palette;

// Sizes the shock ring, the visible globe and the pull trigger, so that the pull ends where the
// globe does. The ring is scaled by a tenth of it, here 1.7.
constexpr float pullRadius = 17;

void BuildGravityGlobe(SceneObject& root) {
    root.tag = StaticStrings::SantaWeapon;
    AddBurst<BixelBasicTrigger>(root, 3, 7,
                                effects::ShockRing(lilac).Scaled(pullRadius / 10).With(effects::Zap(lilac).Scaled(2)),
                                sounds::Teleport);
    // Double-sided, so that the globe can still be seen by someone standing inside it.
    const auto haze = Share({.color = lilac.WithAlpha(0.22f),
                             .emission = purple * 0.5f,
                             .blend = Blend::Transparent,
                             .doubleSided = true,
                             .rim = 3});
    SceneObject& globe = AddPart(root, "Globe", {}, Ball(pullRadius, white).Detail(0.6f), haze);
    // A child of the globe, so it goes wherever the globe goes.
    AddPart(globe, "Core", {}, Ball(2.2f, ink) + Torus(3.4f, 0.3f, lilac).Glowing().Turned(20, 0, 15));
    globe.Add<GravityPull>();
}

void BuildGravityBomb(SceneObject& root) {
    // Around(2) makes a second ring, half a turn from the first, so the two tilted rings cross.
    const Shape shape = Ball(1.3f, ink) + Torus(1.8f, 0.16f, lilac).Glowing().Turned(35, 0, 0).Around(2);
    auto& bomb = root.Add<RudolphGravityLaserBomb>();
    WireMissile(bomb,
                {.shape = shape, .trail = purple, .sound = &sounds::Magic, .damage = 2, .radius = 2, .speed = 55});
    bomb.impactPool = Template("GravityGlobe", BuildGravityGlobe);
    bomb.pullTriggerPool =
        Template("GravityPull", [](SceneObject& pull) { AddDamage<PullCenterTrigger>(pull, 2, pullRadius); });
}

// The effects split in two: charge and sounds belong to the nose, while sparks, smoke, burn trail
// and damage hang on "LaserEnd" and travel with the far end of the beam. The line itself starts
// switched off.
void AddLaser(Rudolph::Laser& laser, SceneObject& root, SceneObject& nose) {
    laser.line = AddLine(root, effects::Beam(Color::Hex(0xff1428)));
    laser.line->style.glow = 0; // or it pales against a light floor
    laser.line->SetEnabled(false);
    root.Add<BeamAnimate>().speed = -4;
    laser.laserCharge.particles = {AddEffect(nose, effects::Charge(coral).Scaled(0.4f))};
    laser.chargeSound = AddSound(nose, sounds::Charge, {.pitch = 1.6f});
    laser.fireSound = AddSound(nose, sounds::Beam);

    laser.end = root.AddChild("LaserEnd");
    laser.laserEnd.particles = {
        AddEffect(laser.end->AddChild("Sparks"), effects::Sparks(coral).Scaled(2).With(effects::Glow(red))),
        AddEffect(*laser.end, effects::Smoke())};
    // Lifted by 0.3, which keeps the streak from lying in the very surface that the beam hits.
    laser.burnTrail = AddTrail(laser.end->AddChild("Burn", {0, 0.3f, 0}), effects::Streak(ember, 1.2f), 1.5f);
    laser.laserTrigger = AddDamage(*laser.end, 2, 2.5f);
}

} // namespace

void BuildRudolph(SceneObject& root) {
    const SantaRig rig = AddRudolphModel(AddSantaFigure(root));
    auto& rudolph = AddSanta<Rudolph, AIRudolph>(root, rig);
    rudolph.images = AttackPictures("nose-laser", "grab", "gravity-bomb");
    rudolph.cooldownTimes = {2, 2.5f, 0.8f, 7};
    rudolph.ammoIcon = Picture::Icon("hud/heat");
    rudolph.layer = layers::ground | LayerMask{layers::Bixel, layers::BixelHelper, layers::Item};
    rudolph.rbMove->speed = 48;
    rudolph.eatMoans = {AddSound(root, sounds::Neigh, {.pitch = 0.7f}), AddSound(root, sounds::Yum)};

    // Has to be set before AddLaser and the nose glow, which both dereference it.
    rudolph.shootPos = rig.cameraPoint.AddChild("Nose", {0, -1.9f, 4.8f});
    AddLaser(rudolph.laser, root, *rudolph.shootPos);
    rudolph.ult.noseGlow = AddEffect(*rudolph.shootPos, effects::Glitter(coral).Scaled(0.5f));
    rudolph.laserBomb = Template("GravityBomb", BuildGravityBomb);
    // Lists the same template that was stored a line earlier, so the order of these two matters.
    rudolph.objectPools = {rudolph.laserBomb};
}

} // namespace tolvenar
