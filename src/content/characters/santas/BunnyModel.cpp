/*
 * Builds the Bunny's figure: its body shapes, its animations and the carrot gun in its paw.
 * AddBunnyModel passes the shapes, joint positions and BunnyMoves to AddSantaRig, hangs ears and
 * gun on the bones it gets back, and returns rig, gun and shooting point for the recipe to wire
 * up. Each body part is modelled around its own joint, so shapes and joint positions have to be
 * changed together. The carrot and the painted egg stand outside the unnamed namespace because the
 * recipe uses them again for its missile and its thrown egg.
 */
#include "content/characters/SantaMoves.h"
#include "content/characters/santas/SantaModels.h"

namespace tolvenar {
namespace {

using namespace palette;

constexpr Color fur = Color::Hex(0xe3d5f7);

Shape Belly() {
    return Lathe(Curved({{0, -4.4f}, {3.3f, -3.7f}, {4.1f, -1.8f}, {3.4f, 0.5f}, {0, 2.6f}}, 3), fur)
               .Blushed(white, {0, -1.5f, 4}, 3.8f) +
           Fluff(1.6f).At(0, -2.6f, -4.5f);
}

Shape Chest() {
    // The waistcoat is open below, since its outline starts at radius 3.65 and not on the axis.
    // The second button sits 1 higher and 0.35 further back than the first, following the chest as
    // it narrows.
    const Shape waistcoat = Lathe(Curved({{3.65f, 0}, {3.1f, 1.6f}, {2.3f, 3.1f}, {0, 4}}, 2), teal) +
                            Ball(0.28f, gold).At(0, 0.5f, 3.5f).Repeated(2, {0, 1, -0.35f}) +
                            Ball(1.05f, teal).At(2.5f, 2.7f, -0.2f).Mirrored();
    // The cone is laid along x with its tip at the knot, and only then flattened, so that the bow
    // loses depth and not height.
    const Shape bowTie =
        Cone(0.75f, 1.4f, yellow).Turned(0, 0, 90).Scaled(1, 1, 0.5f).At(0.7f, 0, 0).Mirrored() + Ball(0.36f, orange);
    const Shape eggs = PaintedEggShape(pink, white).Turned(0, 0, 18).At(-1.4f, 0, 0) +
                       PaintedEggShape(yellow, lime).At(0.2f, 0.7f, -1) +
                       PaintedEggShape(sky, white).Turned(0, 0, -20).At(1.6f, 0, 0.4f);
    // The basket's rim is at 1.5 and the eggs' middle at 2, so their lower halves sink in. Scaling
    // the group shrinks the gaps between the eggs as well.
    const Shape basket = Cone(1.6f, 3, paleWood, 2.3f).Striped(wood, 0.4f) + Torus(2.3f, 0.26f, wood).At(0, 1.5f, 0) +
                         eggs.Scaled(0.62f).At(0, 2, 0).Detail(0.7f);
    return waistcoat + bowTie.At(0, 3, 2.5f) + basket.Turned(-14, 0, 0).At(0, 1.6f, -4.7f);
}

Shape Head() {
    // A single whisker serves for four: it is tilted 9 degrees up and down, and the pair is then
    // mirrored.
    const Shape whisker = Capsule({1.2f, 0, 0}, {3.4f, 0, -0.3f}, 0.05f, ink);
    const Shape muzzle = Ball(0.85f, white).At(0.62f, 1.35f, 2).Mirrored() +
                         Ellipsoid({0.5f, 0.34f, 0.35f}, rose).At(0, 1.95f, 2.6f) +
                         RoundedBox({0.5f, 1.1f, 0.2f}, cream).At(0.28f, 0.35f, 2.4f).Mirrored() +
                         (whisker.Turned(0, 0, 9) + whisker.Turned(0, 0, -9)).At(0, 1.4f, 2.3f).Mirrored();
    return Ellipsoid({2.3f, 2.3f, 2.15f}, fur).At(0, 2.2f, 0) + Fluff(1.2f, fur).At(1.75f, 1.3f, 0.6f).Mirrored() +
           muzzle;
}

// Lifted first and turned afterwards, so the ear leans and sways about its root near the origin
// instead of its middle.
Shape Ear() {
    return (Ellipsoid({1, 2.9f, 0.5f}, fur) + Ellipsoid({0.58f, 2.2f, 0.3f}, pink).At(0, 0.1f, 0.3f))
        .At(0, 2.5f, 0)
        .Turned(0, 0, -12);
}

Shape Paw() {
    return Tube({{}, {0, 0, 2.8f}}, {0.9f, 0.85f}, fur) + Ellipsoid({0.95f, 1.05f, 1.2f}, white).At(0, 0, 3.4f) +
           Ellipsoid({0.2f, 0.5f, 0.55f}, pink).At(-0.85f, 0, 3.4f);
}

Shape HindLeg() {
    const Shape foot = Ellipsoid({1.25f, 0.8f, 2.7f}, white).At(0, 0.8f, 1.4f) +
                       Ball(0.5f, white).Detail(0.7f).At(-0.65f, 0.6f, 3.6f).Repeated(3, {0.65f, 0, 0});
    return Ellipsoid({1.6f, 1.9f, 2.1f}, fur).At(0.3f, -0.5f, 0.2f) + foot.Turned(0, 16, 0).At(0.3f, -3.4f, 0);
}

Shape BeanBlaster() {
    // The two rings start on opposite sides, so blue beans at 180, 300 and 60 degrees fill the
    // gaps between pink ones at 0, 120 and 240.
    const Shape beans = Ellipsoid({0.22f, 0.34f, 0.22f}, rose).Detail(0.6f).At(0.35f, 0, 0).Around(3) +
                        Ellipsoid({0.22f, 0.34f, 0.22f}, sky).Detail(0.6f).At(-0.35f, 0.1f, 0).Around(3);
    // Scaled by 1.5, the carrot's tip reaches z = 2.85. The nozzle around it ends at 3.4, just
    // behind the "ShootPos" at 3.6.
    return CarrotShape().Scaled(1.5f) + Cone(0.3f, 0.8f, gold, 0.6f).Turned(90, 0, 0).At(0, 0, 3) +
           (Cone(0.35f, 0.6f, gold, 0.75f) + beans.At(0, 0.4f, 0)).At(0, 1.2f, -1);
}

// Key times are fractions of the clip. In "Throw" the paw is furthest forward at 0.73 of 1.4 s,
// about 1.02 s in, so a new length or key would move it away from the moment the egg leaves.
void BunnyMoves(AnimatorController& moves) {
    using namespace santaMoves;
    moves.Layer(blinking).Rest(Blinking().With(Clip().Sway("RightEar", {7, 0, 5}, 2).BothSides(0.15f)));
    moves.Layer(holding).Rest(Clip().Keep("RightForearm", {-0.3f, 0.3f, 0.6f}, {-2, -6, 0}));
    moves.Layer(handling).On(
        "Reload",
        Clip(2).Keep("RightForearm", {-0.8f, 0.2f, 0.6f}, {-35, -25, 0}).Bob("RightForearm", {0, 0.3f, 0}, 6));
    // The egg leaves the paw one second in.
    moves.Layer(grabbing).On(
        "Throw", Clip(1.4f)
                     .Move("LeftForearm", {{0.25f, 0, 0.5f, 1}, {0.58f, -0.5f, 3, -1.5f}, {0.73f, 1, 2, 3.5f}})
                     .Turn("LeftForearm", {{0.25f, -15, 10, 0}, {0.58f, -85, 0, 0}, {0.73f, -10, 10, 0}}));
    // A squash on landing: after 0.11 s the belly is a quarter flatter and a fifth wider, then it
    // overshoots slightly and settles. Belly and arms drop by nearly the same amount, which keeps
    // them together.
    moves
        .On("Land", Clip(0.75f)
                        .Scale("Belly", {{0.15f, 1.2f, 0.75f, 1.2f}, {0.6f, 0.97f, 1.04f, 0.97f}})
                        .Move("Belly", {{0.15f, 0, -1.1f, 0}})
                        .Move("Arms", {{0.15f, 0, -1, 0}})
                        .Event(0.02f, "Step"))
        .Fade(0.03f);
    // The recoil lasts 0.16 s, no longer than the shortest cooldown in BuildBunny, so it can
    // finish before the next shot.
    moves.Layer(flinching).On("Shoot", Clip(0.16f).Move("RightForearm", {{0.25f, 0, 0.1f, -0.5f}})).Fade(0.02f);
}

} // namespace

Shape CarrotShape() {
    const Shape root = Lathe(Curved({{0, -1.6f}, {0.65f, -1.3f}, {0.55f, 0.2f}, {0.12f, 1.9f}}, 2), orange)
                           .Striped(orange * 0.88f, 0.45f);
    // Each leaf is tilted about its lower end before it is moved to the crown and copied around.
    // The last turn points the carrot's tip along +z, the way the gun faces.
    return (root + Ellipsoid({0.2f, 0.65f, 0.12f}, green).At(0, -0.55f, 0).Turned(0, 0, 24).At(0, -1.4f, 0).Around(3))
        .Turned(90, 0, 0);
}

Shape PaintedEggShape(Color shell, Color stripes) {
    return Ellipsoid({1.5f, 2, 1.5f}, shell).Tapered(0.08f).Banded(stripes, -0.9f, -0.45f).Banded(stripes, 0.3f, 0.75f);
}

BunnyModel AddBunnyModel(SceneObject& figure) {
    const SantaRig rig = AddSantaRig(figure, {.belly = Belly(),
                                              .chest = Chest(),
                                              .head = Head(),
                                              .eyes = Eyes(0.6f, 0.88f, rose),
                                              .brows = Brows(0.65f, 0.9f, plum, 20).At(0, 0.8f, -0.1f),
                                              .forearm = Paw(),
                                              .leg = HindLeg(),
                                              .sleeve = fur,
                                              .sleeveRadius = 0.95f,
                                              .mouthWidth = 1.8f,
                                              .hip = {2.5f, 3.4f, 0},
                                              .shoulder = {2.6f, 8.9f, -0.2f},
                                              .elbow = {4.5f, 7.2f, 0.7f},
                                              .neck = {0, 9.8f, 0.4f},
                                              .mouth = {0, 10.5f, 2.4f},
                                              .face = {0, 12.65f, 2.25f},
                                              .firstPersonShift = {0, 1.7f, 2.2f},
                                              .moves = BunnyMoves});
    // The ears are set slightly below the surface of the head, so no gap shows at their roots.
    // BunnyMoves sways them as "RightEar" and its twin, so the name has to stay.
    AddPartPair(rig.headBone, "Ear", {1, 4, -0.2f}, Ear());
    SceneObject& gun = AddPart(rig.forearmBone, "Gun", {-0.2f, 1.3f, 4.4f}, BeanBlaster(), finish::satin);
    return {rig, gun, gun.AddChild("ShootPos", {0, 0, 3.6f})};
}

} // namespace tolvenar
