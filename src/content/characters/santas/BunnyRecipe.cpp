/*
 * Turns the Bunny's model into a playable character that shoots beans, fires carrots and throws an
 * egg. BuildBunny builds the figure first, adds the component to its rig, and then fills in the
 * gun, the carrot pool, the egg and three chickens. Egg and chickens are made once and kept
 * inactive until needed; carrots come from a template.
 */
#include "content/characters/Cast.h"
#include "content/characters/santas/SantaKit.h"
#include "content/characters/santas/SantaModels.h"
#include "content/creatures/Creatures.h"
#include "engine/physics/RigidBody.h"
#include "game/Layers.h"
#include "game/bots/creatures/ChickenAI.h"
#include "game/bots/playable/AISantaVariants.h"
#include "game/santa/kit/Gun.h"
#include "game/santa/variants/Bunny.h"

namespace tolvenar {
namespace {

using namespace palette;

void BuildCarrot(SceneObject& root) {
    auto& carrot = root.Add<SantaBullet>();
    WireMissile(carrot, {.shape = CarrotShape(), .trail = orange, .damage = 2, .radius = 1.1f, .speed = 100});
    // The burst is a template of its own, with its own trigger and effect, so it does not depend
    // on the carrot that caused it.
    carrot.impact = Template("CarrotBurst", [](SceneObject& burst) {
        AddBurst<BixelBasicTrigger>(burst, 5, 8,
                                    effects::Explosion().Scaled(0.8f).With(effects::Crumbs(orange).Scaled(2)));
    });
}

void AddEgg(Bunny::EggAttack& attack, SceneObject& root, SceneObject& hand) {
    SceneObject& egg = root.AddChild("Egg");
    egg.SetLayer(layers::LooseItem);
    attack.eggRenderer = AddModel(egg, PaintedEggShape(white, silver * 0.8f));
    // The radius of 1.7 lies between the egg's half width of 1.5 and half height of 2, so the egg
    // rolls like a ball and its ends dip slightly into the ground.
    attack.eggCol = egg.Add<SphereCollider>(1.7f);
    attack.eggCol->material = {.friction = 0.8f, .bounciness = 0.35f};
    attack.theEgg = egg.Add<RigidBody>();
    attack.theEgg->drag = 1.1f;
    attack.theEgg->angularDrag = 2;
    attack.theEgg->SetConstantForce(Vec3::down * 50);
    // Only the egg is switched off. The hatching effect below hangs on the root, not on the egg,
    // so it can still play when the egg is hidden.
    egg.SetActive(false);
    attack.eggPosition = hand.AddChild("EggPosition", {0, 2, 0.5f});
    attack.particles.gameObject = root.AddChild("Hatch");
    attack.particles.particles = {
        AddEffect(*attack.particles.gameObject, effects::Shards(cream).With(effects::Feathers(yellow)).Scaled(1.5f))};
}

} // namespace

void BuildBunny(SceneObject& root) {
    const BunnyModel model = AddBunnyModel(AddSantaFigure(root));
    auto& bunny = AddSanta<Bunny, AIBunny>(root, model.rig);
    bunny.images = AttackPictures("jelly-beans", "carrot-rocket", "chicken-egg");
    bunny.cooldownTimes = {0.16f, 2.5f, 2.2f, 8};
    bunny.rbMove->jumpHeight = 250; // about twenty-two units high
    bunny.shootPos = model.shootPos;
    bunny.myGun = AddSantaGun(model.gun, model.shootPos, pink);
    bunny.myGun->clipSize = 24;
    bunny.ammoIcon = AbilityIcon("jelly-beans");
    bunny.objectPools = {Template("Carrot", BuildCarrot)};
    bunny.carrotShotSound = AddSound(root, sounds::Rocket);

    // Has to come before the "eggThrow" sound, which is attached to the hatch object made in here.
    AddEgg(bunny.eggAttack, root, model.rig.leftHand);
    bunny.eggThrowStart = AddSound(root, sounds::Throw, {.pitch = 0.7f});
    bunny.eggThrow = AddSound(*bunny.eggAttack.particles.gameObject, sounds::Cluck);
    const Template hen = CreatureNamed("Chicken");
    for (const Color shell : {pink, mint, yellow}) {
        // The result of Get is used at once, so the "Chicken" creature must carry a ChickenAI.
        // Each bird is set inactive, linked to its Bunny and given its own shell colour.
        ChickenAI& chicken = *root.Place(hen).Get<ChickenAI>();
        chicken.object.SetActive(false);
        chicken.myBunny = bunny;
        chicken.myEgg = Share({.color = shell, .gloss = 0.6f});
        bunny.myChickens.Add(chicken);
    }

    bunny.bot->easiness = 4;
    bunny.bot->extraAttacks = {{.name = "Shift", .attackRange = 70, .cooldownTime = 10},
                               {.name = "AttackOne", .attackRange = 80, .cooldownTime = 4},
                               {.name = "AttackZero", .attackRange = 90, .cooldownTime = 0.2f}};
}

} // namespace tolvenar
