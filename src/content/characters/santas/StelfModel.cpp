/*
 * Builds Stelf's looks out of simple shapes on the shared Santa skeleton. AddStelfModel passes
 * body shapes, joint positions and StelfMoves to AddSantaRig, then hangs knife, sword and launcher
 * on the forearms that the rig gives back. It returns the rig with the hidden sword and the
 * launcher, which the recipe needs for the ult and the grapple. KnifeShape and GrappleHookShape
 * stand outside the unnamed namespace because the recipe builds the flying knife and the hook from
 * them.
 */
#include "content/characters/SantaMoves.h"
#include "content/characters/santas/SantaModels.h"
#include "content/creatures/ElfModel.h"

namespace tolvenar {
namespace {

using namespace palette;

constexpr Color suit = pine, shade = Color::Hex(0x1b3f45);

Shape Hips() {
    const Shape tails =
        Slab({{-0.8f, 0}, {0.8f, 0}, {0, -2.3f}}, 0.2f, suit).Turned(-20, 0, 0).At(0, -0.5f, 1.45f).Around(7);
    return Ellipsoid({1.75f, 1.5f, 1.5f}, shade).At(0, -0.4f, 0) + tails + Cylinder(1.8f, 0.8f, red).At(0, -0.1f, 0) +
           Slab(StarOutline(0.75f, 4, 0.4f), 0.25f, gold).At(0, -0.1f, 1.85f);
}

Shape Chest() {
    const Shape scarf = Torus(1.25f, 0.6f, red).At(0, 3.35f, 0.2f) +
                        Tube({{0.4f, 3.4f, -1}, {1.3f, 3.2f, -3}, {2.4f, 1.9f, -4.3f}, {3.6f, 2, -5.6f}},
                             {0.6f, 0.7f, 0.55f, 0.2f}, red)
                            .Swirled(white, 0.9f, 0);
    return Lathe(Curved({{1.5f, 0}, {1.8f, 1.3f}, {2.25f, 2.5f}, {0, 3.6f}}, 2), suit).Scaled(1.1f, 1, 0.8f) +
           Ellipsoid({1.1f, 0.7f, 0.95f}, shade).Turned(0, 0, 18).At(2.5f, 2.8f, -0.2f).Mirrored() +
           Torus(2.1f, 0.2f, darkWood).Scaled(1.15f, 1.6f, 0.8f).Turned(0, 0, -38).At(0, 1.6f, 0) + scarf;
}

Shape Head() {
    // The band is measured before the skull is raised by 1.8, so the dark mask ends at -0.4 + 1.8
    // = 1.4 in the head's own space; -3 lies below the chin at -1.95 and leaves no bare rim.
    const Shape skull = Ellipsoid({1.85f, 1.95f, 1.8f}, skin).Banded(shade, -3, -0.4f).At(0, 1.8f, 0);
    const Shape hood = Tube({{0, 0, 0}, {0, 1.5f, -0.4f}, {0, 2.9f, -1.5f}, {0, 3, -3.2f}, {0, 1.9f, -4.3f}},
                            {1.7f, 1.15f, 0.7f, 0.4f, 0.14f}, suit)
                           .Cut(0, 5) +
                       Torus(1.65f, 0.3f, red) + Ball(0.5f, gold).Glowing(0.3f).At(0, 1.4f, -4.4f);
    return skull + hood.Turned(-12, 0, 0).At(0, 3, -0.1f) + ElfEar().Scaled(2.9f).At(1.6f, 1.8f, 0).Mirrored() +
           Cone(0.42f, 1.2f, shade).Turned(95, 0, 0).At(0, 1.25f, 2.1f);
}

Shape Forearm() {
    return Tube({{}, {0, 0, 2.7f}}, {0.6f, 0.55f}, white).Swirled(red, 0.45f, 0) +
           Cone(0.85f, 1, shade, 0.55f).Turned(90, 0, 0).At(0, 0, 2.4f) +
           Ellipsoid({0.7f, 0.85f, 0.95f}, shade).At(0, 0, 3.5f) +
           Capsule({-0.3f, 0.4f, 3.2f}, {-0.6f, 0.7f, 3.8f}, 0.3f, shade);
}

// The origin is the hip joint. The rig puts the hip at 6.4 and the shoe hangs 6.4 below it, so the
// sole meets the ground; change one and the other has to follow.
Shape Leg() {
    return Tube({{}, {0.5f, -2.6f, 0.9f}, {0.4f, -5.3f, 0}}, {0.85f, 0.6f, 0.45f}, white).Swirled(red, 0.55f, 0) +
           ElfShoe(shade).Scaled(2.9f).Turned(0, 14, 0).At(0.4f, -6.4f, 0);
}

Shape Sword() {
    const Shape blade =
        Slab({{-0.4f, 0}, {0.4f, 0}, {0.55f, 6.5f}, {-0.4f, 8}}, 0.2f, white).Striped(red, 0.7f, {0.7f, 0.7f, 0});
    return (blade.Glowing(0.4f).At(0, 1, 0) + Cylinder(0.9f, 0.25f, gold).At(0, 1, 0) + Capsule(0.26f, 2.4f, ink))
        .Turned(20, 70, 0);
}

// Key times are fractions of the clip: 0.3 of 0.35 s brings the arm furthest forward after about
// 0.1 s. The first key already holds the arm drawn back, so there is no slow wind-up.
Clip Throw() {
    return Clip(0.35f)
        .Move("RightForearm", {{0, 0, 1.6f, -0.5f}, {0.3f, -1, 0.8f, 2.8f}, {1, 0, 0, 0}})
        .Turn("RightForearm", {{0, -70, 0, 0}, {0.3f, 5, -18, 0}, {1, 0, 0, 0}})
        .Turn("Chest", {{0.3f, 0, -14, 0}});
}

// Belly and legs are keyed apart but with the same spin and dip, so they keep together. The legs
// sit in a nested clip to keep BothSides off the belly. `dip` is how far the body sinks at half
// time: 2 for the roll, 0 for the double jump, which turns on the spot.
Clip Somersault(float seconds, float dip) {
    return Clip(seconds)
        .Spin("Belly", {360, 0, 0})
        .Move("Belly", {{0.5f, 0, -dip, 0}})
        .With(Clip().Move("RightLeg", {{0.5f, 0, -dip, 0}}).Spin("RightLeg", {360, 0, 0}).BothSides());
}

void StelfMoves(AnimatorController& moves) {
    using namespace santaMoves;
    moves.Layer(handling).On("Shoot", Throw()).Fade(0.04f);
    moves.Layer(handling).On("ShootLeft", Throw().Mirrored()).Fade(0.04f);
    moves.Layer(handling)
        .On("ShootGrapple", Clip(0.7f).Keep("LeftForearm", {0.8f, 0.9f, 1.6f}, {-4, 8, 0}))
        .Fade(0.08f);
    moves.Layer(handling)
        .On("SwordAttack", Clip(0.55f)
                               .Move("RightForearm", {{0.25f, 0, 1, 1.5f}, {0.6f, -4, 1.2f, 3}})
                               .Turn("RightForearm", {{0.25f, -10, 15, -35}, {0.6f, 20, -35, 65}})
                               .Turn("Chest", {{0.3f, 0, 22, 0}, {0.6f, 10, -28, 0}}))
        .Fade(0.04f);
    // A full turn ends in the pose it began with, and with no fade it starts at once instead of
    // blending in.
    moves.Layer(acting).On("Roll", Somersault(0.4f, 2)).Fade(0);
    moves.Layer(acting).On("DoubleJump", Somersault(0.5f, 0)).Fade(0);
}

} // namespace

// Drawn upright, then tipped by 90 degrees so that the blade points forward, the way it flies. The
// knife in the hand turns this shape once more to fit the grip.
Shape KnifeShape() {
    const Shape blade = Slab(SymmetricOutline({{0, 2}, {0.45f, 0.6f}, {0.16f, 0}, {0, 0}}), 0.16f, ice).Glowing(0.3f);
    return (blade + Capsule({}, {0, -0.9f, 0}, 0.15f, red) + Torus(0.25f, 0.07f, gold).Turned(90, 0, 0).At(0, -1.2f, 0))
        .Turned(90, 0, 0);
}

Shape GrappleHookShape() {
    const Shape fluke =
        Tube({{0, 0, 1.2f}, {0, 0.7f, 1.25f}, {0, 1.15f, 0.7f}, {0, 1, 0.1f}}, {0.2f, 0.2f, 0.06f}, gold);
    return Capsule({}, {0, 0, 1.3f}, 0.22f, gold) + fluke.Detail(0.7f).Around(3, Vec3::forward);
}

StelfModel AddStelfModel(SceneObject& figure) {
    const SantaRig rig = AddSantaRig(figure, {.belly = Hips(),
                                              .chest = Chest(),
                                              .head = Head(),
                                              .eyes = Eyes(0.52f, 0.74f, lime).Scaled(1.1f, 0.72f, 1),
                                              .brows = Brows(0.72f, 0.8f, ink, 28).At(0, 0.42f, 0.1f),
                                              .forearm = Forearm(),
                                              .leg = Leg(),
                                              .sleeve = suit,
                                              .sleeveRadius = 0.62f,
                                              .mouthWidth = 1.5f,
                                              .hip = {1.05f, 6.4f, 0},
                                              .waist = {0, 7.3f, 0},
                                              .shoulder = {2.5f, 9.9f, -0.2f},
                                              .elbow = {4, 7.5f, 0.2f},
                                              .neck = {0, 10.7f, 0.3f},
                                              .mouth = {0, 11.6f, 1.95f},
                                              .face = {0, 12.75f, 1.92f},
                                              .firstPersonShift = {0, 2.4f, 2.4f},
                                              .moves = StelfMoves});
    AddPart(rig.forearmBone, "Knife", {0, 0.9f, 3.6f}, KnifeShape().Turned(-55, 0, 90), finish::glossy);
    SceneObject& sword = AddPart(rig.forearmBone, "Sword", {0, 0, 3.5f}, Sword(), finish::glossy);
    // Starts out of sight; the recipe hands it to the ult as `swordMesh`.
    sword.SetActive(false);
    const Shape launcher = Cylinder(0.45f, 2.2f, steel).Banded(gold, 0.7f, 1.2f).Turned(90, 0, 0).At(0, 0, -1.1f);
    // The launcher becomes the model's `hookRest`: the recipe hangs hook and rope on it, so the
    // grapple starts from wherever the left forearm is.
    return {rig, sword, AddPart(rig.leftForearm, "Launcher", {0, 1.05f, 3.4f}, launcher, finish::glossy)};
}

} // namespace tolvenar
