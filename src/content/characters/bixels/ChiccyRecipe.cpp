/*
 * Builds Chiccy: the chick's shapes and two skins, its clips, its two projectiles, and the recipe
 * that joins them. BuildChiccy makes the rig from the look first, because AddBixel wires the
 * character to it, and then fills in health, cooldowns, sounds and the bot's attacks. The thrown
 * egg and the laid bomb are templates handed to the character's object pools, each with a build
 * function of its own. Clips reach the animator through the look's moves function.
 */
#include "content/characters/bixels/BixelKit.h"
#include "game/characters/variants/Chiccy.h"
#include "game/characters/variants/ChoccyChip.h"
#include "game/items/projectiles/Bombs.h"
#include "game/items/projectiles/FlyingProjectiles.h"

namespace tolvenar {
namespace {

using namespace palette;

// The depth of the face's surface. Eyes, mouth and beak are placed from it, so they stay together
// when it changes.
constexpr float face = 1.3f;

/// About one unit tall.
Shape Egg(Color color) { return Ellipsoid({0.4f, 0.52f, 0.4f}, color).Tapered(0.3f); }

/// A marzipan chick that still sits in the lower half of its chocolate egg.
Shape Body(Color down, Color shell, Color foil) {
    // The cut keeps the part of the ellipsoid below y = 0, and nine flat cones, 40 degrees apart,
    // give it the jagged rim of a broken shell.
    const Shape cup = Ellipsoid({1.58f, 1.3f, 1.58f}, shell).Cut(-2, 0).Banded(foil, -0.6f, -0.35f) +
                      Cone(0.5f, 0.55f, shell).Scaled(1, 1, 0.25f).At(0, 0.26f, -1.5f).Around(9);
    const Shape comb = Capsule({0, 1.4f, 0}, {0, 2.25f, 0.05f}, 0.26f, red) +
                       Capsule({0, 1.4f, 0}, {0.45f, 2.05f, 0}, 0.2f, red).Mirrored();
    const Shape plume = Ellipsoid({0.24f, 0.8f, 0.16f}, down).At(0, 0.6f, 0);
    const Shape tail = (plume + plume.Turned(0, 0, 35).Mirrored()).Turned(-45, 0, 0).At(0, -0.3f, -1.4f);
    return Ellipsoid({1.45f, 1.6f, 1.42f}, down).Faded(Lerp(down, white, 0.4f), 0.6f, 1.8f).At(0, 0.15f, 0) +
           cup.At(0, -0.65f, 0) + comb + tail + Rosy({0.92f, 0.1f, 1.1f}, 40);
}

// A turn of 90 degrees would point the cone straight ahead; the other 5 tip it slightly downwards.
Shape Beak() { return Cone(0.4f, 0.8f, orange, 0.04f).Scaled(1, 1, 0.65f).Turned(95, 0, 0).At(0, 0, 0.35f); }

Shape Wing(Color down) {
    const Shape feather = Ellipsoid({0.62f, 0.22f, 0.14f}, down).At(0.3f, 0, 0);
    // Three feathers fan out from one joint at 0, -30 and -60 degrees, the last a little smaller,
    // and the ball covers the place where they meet.
    return (feather + feather.Turned(0, 0, -30) + feather.Scaled(0.85f).Turned(0, 0, -60) + Ball(0.3f, down))
        .Turned(0, 15, 0);
}

Shape Claw() {
    const Shape toe = Capsule({0, 0.16f, 0}, {0, 0.16f, 0.7f}, 0.16f, orange);
    return toe + toe.Turned(0, 38, 0).Mirrored() + Capsule({0, 0.16f, 0}, {0, 0.7f, -0.05f}, 0.13f, orange);
}

void Moves(AnimatorController& moves) {
    using namespace bixelMoves;
    // Three wing beats in half a second. The three triggers below all build on this clip.
    const Clip flap = Clip(0.5f)
                          .Keep("RightHand", {0.2f, 0.6f, 0})
                          .Bob("RightHand", {0, 0.6f, 0}, 3)
                          .Sway("RightHand", {0, 0, 55}, 3)
                          .BothSides();
    // Four jabs in 0.8 seconds, one every 0.2. The beak is enlarged for the whole clip, which
    // makes the small movement readable.
    const Clip peck = Clip(0.8f)
                          .Keep("Torso", {0, 0, 0.7f}, {22, 0, 0})
                          .Bob("Torso", {0, 0, 0.7f}, 4)
                          .Sway("Torso", {22, 0, 0}, 4)
                          .Size("Beak", {1.5f, 1.5f, 2.2f});
    moves.Layer(handling).On("Flap", flap).Fade(0.04f);
    // `Clip(flap)` is a copy, so the squash and the open mouth added here do not get into the flap
    // that the peck uses further down.
    moves.Layer(handling).On(
        "Squack", Clip(flap).Scale("Torso", {{0.12f, 1.25f, 0.7f, 1.25f}, {0.4f, 0.88f, 1.2f, 0.88f}}).With(Gasping()));
    moves.Layer(attacking).On("BeakAttack", Clip(peck).With(flap).With(Scowling())).Fade(0.05f);
}

const BixelLook& Look() {
    // Made at the first call and then shared, so the shapes of both skins are built once however
    // many Chiccies there are.
    static const BixelLook look{
        .skins =
            {{.body = Body(yellow, cocoa, sky), .hand = Wing(yellow), .foot = Claw(), .iris = teal, .brows = orange},
             {.name = "Bluebell",
              .body = Body(sky, cream, pink),
              .hand = Wing(sky),
              .foot = Claw(),
              .iris = purple,
              .brows = navy}},
        .torso = {0, 0.55f, 0},
        .hand = {1.85f, 0.45f, 0.15f},
        .face = {0, 0.58f, face - 0.02f},
        .eyeSize = 0.37f,
        .eyeSpacing = 0.44f,
        .mouth = {0, -0.08f, face + 0.1f},
        .mouthWidth = 0.45f,
        .crown = {0, 1.75f, 0},
        .moves = Moves};
    return look;
}

void BuildEgg(SceneObject& root) {
    auto& egg = AddDamage<FlyingBixel>(root, 3, 0.8f);
    // Both values count in raycast intervals, not in units of length: 22 intervals at 25 a second
    // let an egg fly for about 0.9 seconds.
    egg.speed = 25;
    egg.raycastIntervals = 22;
    auto& looks = root.Add<ChoccyChip>();
    looks.myChip = egg;
    // Both paints are built onto the one egg, so that a pooled egg can change its look without
    // being rebuilt.
    for (const Color paint : {pink, mint}) {
        SceneObject& model = Dress(egg, {.shape = Egg(paint).Striped(white, 0.17f).Scaled(1.6f).Turned(70, 0, 0),
                                         .material = finish::satin,
                                         .color = yellow,
                                         .trailWidth = paint == pink ? 0.7f : 0, // one trail serves both looks
                                         .impact = effects::Shards(paint).With(effects::Splash(yellow)).Scaled(0.6f),
                                         .sound = &sounds::Splat});
        // Dress leaves the effect, sound and decals in the egg's own fields, and the next pass
        // overwrites them. They have to be noted here, before that happens.
        looks.chips.Add(
            {model, egg.effect.gameObject, egg.effect.particles[0], egg.sound, egg.myTrail, egg.decalPool.toPool});
    }
    // Each pass has listed its model, so both are in here by now; cutting the list to one keeps
    // the pink egg, the first.
    egg.objToDisable.resize(1); // the look in use
}

void BuildEggBomb(SceneObject& root) {
    auto& bomb = root.Add<StelfBomb>();
    bomb.time = 1.1f;
    SceneObject& model = AddBombModel(bomb, Egg(gold).Banded(red, -0.1f, 0.1f).Scaled(2.2f));
    // A child of the model, which AddBombModel has switched off, so the sparks appear and vanish
    // together with the bomb.
    AddPlayingEffect(model.AddChild("Fuse", {0, 1.2f, 0}), effects::Sparks().Scaled(0.6f));
    bomb.explosion =
        AddBurst(root.AddChild("Burst"), 8, 11, effects::Explosion(yellow).With(effects::Feathers(yellow).Scaled(2)));
    bomb.explosion->neutral = false;
}

} // namespace

void BuildChiccy(SceneObject& root) {
    const BixelRig rig = AddBixelRig(root, Look());
    // A part of its own rather than a piece of the body's shape, because the peck scales it by
    // name.
    AddPart(rig.armatureBody, "Beak", {0, 0.1f, face}, Beak(), finish::satin);
    auto& chiccy = AddBixel<Chiccy, AIChiccy>(root, rig);
    chiccy.thirdCamPointSpot.y = 4.5f;
    chiccy.images = AttackPictures("egg", "peck", "egg-bomb");
    chiccy.SetMaxHealth(18);
    chiccy.jumpHeight = 38;
    chiccy.basicAttackRange = 100;
    chiccy.cooldownTimes[Bixel::ATTZERO] = 0.6f;
    chiccy.cooldownTimes[Bixel::ATTONE] = 2.5f;
    chiccy.cooldownTimes[Bixel::SHIFT] = 4.5f;

    chiccy.objectPools = {Template("Egg", BuildEgg), Template("EggBomb", BuildEggBomb)};
    // Six damage with a reach of 7. The bot's range for this attack, 8, is slightly longer, so it
    // starts pecking while still closing in.
    chiccy.beakTrigger = AddBlow(root, "Peck", 6, 7);
    chiccy.throwSound = AddSound(root, sounds::Throw, {.pitch = 1.3f});
    chiccy.beakAttackSound = AddSound(root, sounds::Cluck, {.pitch = 1.4f});
    chiccy.eggLaySound = AddSound(root, sounds::Cluck);
    chiccy.flip = AddSound(root, sounds::Flap);

    // The bot waits longer between attacks than the character's own cooldowns demand: 1.25 seconds
    // against 0.6, 4 against 2.5 and 8 against 4.5. When those cooldowns grow, these should stay
    // above them, or the bot would try attacks that are not ready.
    chiccy.bot->extraAttacks = {{.name = "AttackZero", .attackRange = 65, .cooldownTime = 1.25f},
                                {.name = "AttackOne", .attackRange = 8, .cooldownTime = 4},
                                {.name = "ShiftMove", .attackRange = 12, .cooldownTime = 8}};
}

} // namespace tolvenar
