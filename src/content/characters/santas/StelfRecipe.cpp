/*
 * Turns an object into a playable Stelf: BuildStelf adds the model, then the Santa component with
 * its bot and movement, then the weapons. Knife, smoke burst and sword blow are separate templates
 * with a build function each, while the grapple hook is a lasting part of the launcher. The bot's
 * settings come last and list the attacks it has, with their ranges and pauses.
 */
#include "content/characters/Cast.h"
#include "content/characters/santas/SantaKit.h"
#include "content/characters/santas/SantaModels.h"
#include "engine/physics/RigidBody.h"
#include "game/Layers.h"
#include "game/bots/playable/AISantaVariants.h"
#include "game/items/projectiles/FlyingProjectiles.h"
#include "game/santa/kit/Grabs.h"
#include "game/santa/variants/Stelf.h"

namespace tolvenar {
namespace {

using namespace palette;

// Used for the knife itself and for the bot's `bulletSpeed`, so that the two can't drift apart.
constexpr float knifeSpeed = 170;

void BuildKnife(SceneObject& root) {
    root.tag = StaticStrings::SantaWeapon;
    auto& knife = AddDamage<FlyingBixelTrigger>(root, 3, 1.1f);
    knife.speed = knifeSpeed;
    // At a speed of 170 a knife covers this in about 1.3 s.
    knife.range = 220;
    SceneObject& model = Dress(knife, {.shape = KnifeShape(),
                                       .material = finish::glossy,
                                       .color = ice,
                                       .trailWidth = 0.5f,
                                       .impact = effects::HitSparks(ice),
                                       .sound = &sounds::Clang,
                                       .leavesMark = false});
    AddSound(model, sounds::Throw, {.playOnEnable = true});
}

void BuildSmokeBurst(SceneObject& root) {
    AddBurst<BixelBasicTrigger>(root, 1, 9, effects::Puff(stone).Scaled(4), sounds::Whoosh);
}

void BuildSwordBlow(SceneObject& root) {
    root.tag = StaticStrings::SantaWeapon;
    AddDamage<BixelTrigger>(root, 10, 11);
    AddPlayingEffect(root, effects::ShockRing(coral).Scaled(1.1f));
    AddSound(root, sounds::Slash, {.playOnEnable = true});
}

void AddGrapple(Stelf& stelf, SceneObject& rest) {
    SceneObject& tip = AddPart(rest, "Hook", {}, GrappleHookShape(), finish::glossy);
    tip.SetLayer(layers::HitCharacterOnly);
    tip.Add<RigidBody>().SetKinematic(true);
    auto& hook = tip.Add<Hook>();
    hook.stelf = stelf;
    // Long, as it flies further in a step than a Bixel is wide.
    hook.trigger = AddTrigger<CapsuleCollider>(tip, 2, 14, Vec3{0, 0, -5}, CapsuleCollider::Axis::Z);
    // Trigger and rope both start switched off. The trigger is centred 5 behind the tip and 14
    // long, so it reaches from 2 ahead of the tip to 12 behind it.
    hook.trigger->SetEnabled(false);
    stelf.grapple = {.firePos = rest,
                     .line = AddLine(rest, effects::Rope()),
                     .hook = hook,
                     .shotSpeed = 4,
                     .range = 55,
                     .fireSound = AddSound(rest, sounds::Ratchet)};
    stelf.grapple.line->SetEnabled(false);
}

} // namespace

void BuildStelf(SceneObject& root) {
    SceneObject& figure = AddSantaFigure(root);
    const StelfModel model = AddStelfModel(figure);
    // Has to come before the lines that reach through `rbMove` and `bot`, which rely on it to set
    // both.
    auto& stelf = AddSanta<Stelf, AIStelf, StelfRigidbodyMovement>(root, model.rig);
    stelf.images = AttackPictures("knives", "grapple", "smoke-roll");
    stelf.cooldownTimes = {0.4f, 6, 0.2f, 5};
    stelf.rbMove->jumpHeight = 165;
    stelf.objectPools = {Template("Knife", BuildKnife), Template("SmokeBurst", BuildSmokeBurst)};
    stelf.knifePos = model.rig.cameraPoint.AddChild("KnifePos", {0, -1.8f, 5});
    AddGrapple(stelf, model.hookRest);
    stelf.ult.swordMesh = model.sword;
    stelf.ult.swordCollider = Template("SwordBlow", BuildSwordBlow);
    stelf.ult.swordIcon = AbilityIcon("sword");

    // Taken after AddStelfModel and AddGrapple, so that launcher and hook are there to be found; a
    // part added to the figure later would be missing. The smoke effect hangs on the root, outside
    // the figure.
    stelf.myRenders = figure.GetAllInChildren<MeshRenderer>(Search::All);
    stelf.invisibleMat = Share({.color = ice.WithAlpha(0.08f), .blend = Blend::Transparent, .gloss = 1});
    stelf.smokeBomb.particles = {
        AddEffect(root, effects::Puff(stone).Scaled(3).With(effects::Sparkle(mint).Scaled(3)))};

    stelf.bot->easiness = 3;
    // The ranges sort the attacks by distance: up to 40 all three reach, up to 60 the roll and the
    // knife, up to 90 the knife alone.
    stelf.bot->extraAttacks = {
        {.name = "GrappleAttackRPC", .attackRange = 40, .cooldownTime = 9},
        {.name = "AnimateThrow", .attackRange = 90, .cooldownTime = 0.5f, .bulletSpeed = knifeSpeed},
        {.name = "Roll", .attackRange = 60, .cooldownTime = 8, .isMovement = true, .disableTime = 0.35f}};
}

} // namespace tolvenar
