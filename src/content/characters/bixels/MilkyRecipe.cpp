/*
 * Builds the milk carton character, its feeding-bottle gun, its milk shots and its raisin bomb out
 * of shapes joined in code. BuildMilky runs first: it puts a rig on the root from the shared look,
 * adds the player and bot components, then hangs the gun, effects and sounds on the rig's nodes
 * and writes them into the component. Shots and bombs are not built there but handed over as named
 * builder functions. The skin index links the looks, the gun shapes and the shots, so their lists
 * must keep one order.
 */
#include "content/characters/bixels/BixelKit.h"
#include "engine/physics/RigidBody.h"
#include "game/Layers.h"
#include "game/characters/variants/Milky.h"
#include "game/items/projectiles/Bombs.h"

namespace tolvenar {
namespace {

using namespace palette;

// Half the depth of the carton. The box is 2 * face deep, so z = face is its front, where the
// eyes, mouth and cheeks sit, and z = -face is its back, where two patches go.
constexpr float face = 1;
constexpr Color milks[] = {white, caramel}; // by skin
constexpr Vec3 aiming{-0.85f, -0.15f, 1};   // from where the right hand rests

/// A gabled carton with a cow's patches and a bent straw.
Shape Carton(Color paper, Color print, Color patch) {
    const Shape box = RoundedBox({2.3f, 2.8f, 2 * face}, paper, 0.14f).Banded(print, -2, -1.05f);
    // The triangle is drawn across the depth and then turned by 90 degrees, so its 2.3 thickness
    // runs along the width of the box. Its base at 1.35 sinks just below the box top at 1.4, and
    // its peak at 2.2 ends inside the upright strip, which starts near 2.08, so no gap shows.
    const Shape gable = Slab({{-face, 0}, {face, 0}, {0, 0.85f}}, 2.3f, print, 0.06f).Turned(0, 90, 0).At(0, 1.35f, 0) +
                        RoundedBox({2.3f, 0.45f, 0.16f}, paper).At(0, 2.3f, 0);
    const Shape blot = Slab(
        Smoothed(
            {{-0.5f, 0.2f}, {-0.1f, 0.55f}, {0.2f, 0.25f}, {0.6f, 0.3f}, {0.45f, -0.35f}, {0, -0.25f}, {-0.4f, -0.5f}},
            2),
        0.04f, patch, 0);
    // Mirrored binds to the last patch alone: that one sits on the side wall at x = 1.15, half the
    // box width, and gets a twin opposite. The first two stay on the back.
    const Shape blots = blot.At(-0.45f, 0.65f, -face) + blot.Turned(0, 0, 130).Scaled(1.2f).At(0.4f, -0.35f, -face) +
                        blot.Scaled(1.3f).Turned(0, 90, 0).At(1.15f, 0.3f, 0).Mirrored();
    // The first point lies inside the gable, which hides the open end of the straw.
    const Shape straw =
        Tube({{0.6f, 1.6f, -0.45f}, {0.8f, 2.7f, -0.5f}, {1, 3, -0.5f}, {1.7f, 3.05f, -0.5f}}, 0.13f, white)
            .Swirled(red, 0.22f);
    return box + gable + blots + straw + Rosy({0.85f, -0.2f, face});
}

/// A feeding bottle with a handle.
Shape SquirtGun(Color milk, Color cap) {
    const Shape bottle = Capsule(0.42f, 1.6f, milk).Banded(ice, 0.35f, 1) + Cylinder(0.4f, 0.24f, cap).At(0, 0.75f, 0) +
                         Lathe(Curved({{0.32f, 0.85f}, {0.16f, 1.08f}, {0.14f, 1.3f}, {0, 1.42f}}), biscuit);
    // The bottle is modelled upright and then laid forward, so its tip at height 1.42 ends up at z
    // = 1.92 and y = 0.55. The Muzzle node in BuildMilky relies on these numbers.
    return bottle.Turned(90, 0, 0).At(0, 0.55f, 0.5f) + Capsule({0, 0.3f, 0.15f}, {0, -0.35f, 0.05f}, 0.16f, cap);
}

void Moves(AnimatorController& moves) {
    moves.Layer(bixelMoves::handling).Rest(Clip(1.2f).Keep("RightHand", aiming).Bob("RightHand", {0, 0.06f, 0}));
}

// The look is made on the first call and shared by reference afterwards, so the shapes are not
// built again for each character.
const BixelLook& Look() {
    static const BixelLook look{.skins = {{.body = Carton(white, sky, coal),
                                           .hand = BixelMitt(white, sky),
                                           .foot = BixelShoe(blue),
                                           .iris = blue,
                                           .brows = navy},
                                          {.name = "Cocoa",
                                           .body = Carton(biscuit, chocolate, cream),
                                           .hand = BixelMitt(cream, chocolate),
                                           .foot = BixelShoe(orange),
                                           .iris = cocoa}},
                                .material = finish::satin,
                                .torso = {0, 0.2f, 0},
                                .hand = {2.1f, -0.5f, 0.5f},
                                .face = {0, 0.42f, face},
                                .mouth = {0, -0.3f, face},
                                .crown = {0, 2.4f, 0},
                                .moves = Moves};
    return look;
}

/// A cluster of raisins with a fuse, which bounces about until it goes off.
void BuildBomb(SceneObject& root) {
    root.SetLayer(layers::Projectile);
    auto& bomb = root.Add<TimedExplosion>();
    // The sphere lies between the plum core of 0.66 and the raisins, whose outer ends reach about
    // 0.89, so these can dip slightly into the ground.
    auto& shell = root.Add<SphereCollider>(0.8f);
    shell.material = {.friction = 1, .bounciness = 0.3f};
    root.Add<RigidBody>().angularDrag = 6;
    bomb.constForce = Vec3::down * 70;
    bomb.toDisable = {shell};
    // The bomb itself does no damage. The numbers of the blast belong to the separate Burst object
    // below.
    bomb.damage = 0;
    bomb.force = 42;
    bomb.upAmount = 22;
    bomb.explosionTimer = 1.2f;
    const Shape raisins = Ball(0.32f, purple).Detail(0.6f).At(0.5f, 0.28f, 0).Around(5);
    SceneObject& model = AddBombModel(bomb, Ball(0.66f, plum) + raisins + raisins.Turned(180, 0, 0) +
                                                Capsule({0, 0.5f, 0}, {0.1f, 1.1f, 0}, 0.08f, cream));
    // The sparks start at the far end of the cream stalk, so both points must move together.
    AddPlayingEffect(model.AddChild("Fuse", {0.1f, 1.1f, 0}), effects::Sparks().Scaled(0.6f));
    bomb.explosion =
        AddBurst(root.AddChild("Burst"), 9, 11, effects::Explosion(lilac).With(effects::Splash(white).Scaled(2)));
}

} // namespace

void BuildMilky(SceneObject& root) {
    const BixelRig rig = AddBixelRig(root, Look());
    auto& milky = AddBixel<Milky, AIMilky>(root, rig);
    milky.thirdCamPointSpot.y = 4.7f;
    milky.images = AttackPictures("milk", "timed-bomb", "milk-rocket");
    milky.cooldownTimes[Bixel::ATTZERO] = 0.34f;
    milky.cooldownTimes[Bixel::SHIFT] = 6;
    milky.boostSpeed = 62;

    // One shape for each skin, in the order of the look. The colours come from milks, so the gun
    // matches its shots.
    MeshRenderer& gun = rig.AddProp(rig.rightHand, "SquirtGun", {},
                                    {SquirtGun(milks[0], blue), SquirtGun(milks[1], orange)}, finish::glossy);
    SceneObject& teat = gun.object.AddChild("Muzzle", {0, 0.55f, 1.9f});
    milky.gun = {AddEffect(teat, effects::Puff().Scaled(0.3f)), teat, AddSound(teat, sounds::Pop, {.pitch = 0.8f})};
    // A child of the gun, so the left hand's place follows the gun as it bobs.
    milky.leftHandPos = gun.object.AddChild("Grip", {-0.5f, 0.1f, 0.65f}, Quat::Yaw(45));
    milky.disableOnItem = milky.disableOnVehicle = {gun};
    // The blank first entry keeps the bomb at index 1; without it the bomb would slide to index 0.
    milky.objectPools = {Template(), Template("TimedRaisinBomb", BuildBomb)};
    // Adds one shot per colour, so the index in milkShots is the skin. The lambda copies the
    // colour, since a reference would dangle once the loop has moved on.
    for (const Color milk : milks)
        milky.milkShots.Add({"MilkShot", [milk](SceneObject& shot) {
                                 AddStraightShot(
                                     shot, 2, 0.65f, 135, 100,
                                     {.shape = Tube({{0, 0, 0.4f}, {0, 0, -1.2f}}, {0.5f, 0.08f}, milk).Glowing(0.3f),
                                      .material = finish::glossy,
                                      .color = milk,
                                      .trailWidth = 0.7f,
                                      .impact = effects::Splash(milk).Scaled(0.6f),
                                      .sound = &sounds::Splat});
                             }});
    milky.boostEffect = AddEffect(rig.armatureBody.AddChild("Leak", {0, -1.5f, 0}),
                                  effects::Exhaust(ice).Toward(Vec3::down).With(effects::Bubbles(white)));
    milky.bombThrowSound = AddSound(root, sounds::Throw);
    // Reads the sound out of milky.gun, so the gun must have been filled in before this.
    milky.audioSources = {milky.gun.sound, AddSound(root, sounds::Jet)};

    milky.bot->easiness = 3;
    // The bot has waits of its own: its shift move takes 12 here, against 6 in cooldownTimes.
    milky.bot->extraAttacks = {
        {.name = "ShootGun", .attackRange = 70, .cooldownTime = 0.4f},
        {.name = "AttackOne", .attackRange = 45, .cooldownTime = 7},
        {.name = "ShiftMove", .attackRange = 120, .cooldownTime = 12, .isMovement = true, .disableTime = 1}};
}

} // namespace tolvenar
