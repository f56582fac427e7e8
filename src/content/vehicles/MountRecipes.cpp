/*
 * Builds the legged mounts, each from a still body shape plus separate parts for whatever moves by
 * itself. A Build function starts with AddRide, which makes the ride and its model. It then adds a
 * walker and hangs feet and weapons on the model, keeping pointers to them in the ride's own
 * fields. Later lines overwrite defaults set by earlier helpers, so their order matters. The two
 * squirrels share a builder and differ in their walker. The templates at the end wrap these
 * functions.
 */
#include "content/vehicles/RideKit.h"
#include "game/characters/movement/RigidbodyMultiJump.h"
#include "game/items/triggers/StatusTriggers.h"
#include "game/vehicles/air/UFOMovement.h"
#include "game/vehicles/ground/WalkingMounts.h"

namespace tolvenar {
namespace {

using namespace palette;

const SharedMaterial plush = Share({.pattern = Pattern::Speckle, .patternSize = 3});

/// Two feet that pass each other, `stride` ahead of and behind where they stand.
void AddLegs(WalkingMount& mount, SceneObject& model, Vec3 right, float stride, const Shape& leg) {
    // The forward end of a stride is also raised, the rear end is not. For a stride of 1.2,
    // `ahead` is (0, 0.48, 1.2) and `behind` is (0, 0, -1.2).
    const Vec3 left = right.WithX(-right.x), ahead{0, stride * 0.4f, stride}, behind{0, 0, -stride};
    // The pair comes out named RightFoot and LeftFoot, so it has to exist before the two Find
    // calls.
    AddPartPair(model, "Foot", right, leg, finish::satin);
    mount.rightFoot = model.Find("RightFoot");
    mount.leftFoot = model.Find("LeftFoot");
    // The right foot starts behind and ends ahead, and the left does the opposite, which keeps
    // them half a step apart. The stroke points are children of the model, in the same space as
    // the feet.
    mount.rightFootStart = model.AddChild("Stroke", right + behind);
    mount.rightFootEnd = model.AddChild("Stroke", right + ahead);
    mount.leftFootStart = model.AddChild("Stroke", left + ahead);
    mount.leftFootEnd = model.AddChild("Stroke", left + behind);
    // A default: a mount that wants another pace must set it after this call, as AddSquirrel does.
    mount.legSpeed = 5;
    mount.walk = AddSound(mount.object, sounds::Step, {.pitch = 0.7f});
}

Shape Saddle(Color color) { return Ellipsoid({1.5f, 0.4f, 1.5f}, color) + Torus(1.4f, 0.18f, gold).Detail(0.7f); }

// The bear

/// Along +y.
Shape SpearShape() { return Cylinder(0.22f, 7, white).Swirled(red, 0.5f) + Cone(0.55f, 1.5f, gold).At(0, 4.1f, 0); }

// Only the left arm is part of this shape. The right arm throws, so BuildTeddyBear adds it as a
// part of its own, along with both kinds of legs.
Shape BearShape() {
    const Shape ear = Ball(0.8f, cocoa).Scaled(1, 1, 0.6f).Blushed(pink, {0, 0, 0.5f}, 0.6f).At(1.6f, 7.3f, 0.5f);
    const Shape face = Ellipsoid({0.95f, 0.7f, 0.7f}, dough).At(0, 5.4f, 2.35f) + Ball(0.3f, ink).At(0, 5.7f, 2.95f) +
                       ButtonEyes(0.28f, 0.8f).At(0, 6.35f, 2.35f);
    // The profile's last point drops from the rim at 2.2 to 1.6 in the middle, which hollows the
    // top. Placed at height 4, the rim is at 6.2. The seat at 7.1 puts the rider's feet at 5.1,
    // down inside the pack.
    const Shape pack = Lathe({{0, 0}, {1.2f, 0}, {1.6f, 2.2f}, {1.35f, 2.2f}, {0, 1.6f}}, paleWood).Striped(wood, 0.4f);
    return Ellipsoid({2.3f, 2.5f, 2}, cocoa).Blushed(dough, {0, -0.2f, 2}, 2.1f).At(0, 2.4f, 0) +
           Ball(2, cocoa).At(0, 5.8f, 0.6f) + ear.Mirrored() + face + RibbonBow(0.9f, green).At(0, 3.6f, 2) +
           Capsule({-2, 3.7f, 0}, {-3, 2, 0.8f}, 0.75f, cocoa) + pack.At(0, 4, -2.4f) + Fluff(0.6f, dough).At(0, 1, -2);
}

// The bear has two sets of legs and two resting states for its spear; which of them show is a
// matter of switching parts on and off.
void BuildTeddyBear(SceneObject& root) {
    auto [bear, model] = AddRide<TeddyBear>(
        root, {.shape = BearShape(), .material = plush, .size{4.6f, 6, 4.6f}, .seat{0, 7.1f, -2.4f}});
    AddWalker(bear, 32, 36);
    const Shape sitting =
        Capsule({0, 0, 0}, {0.8f, 0, 2.2f}, 0.9f, cocoa) + Ellipsoid({0.6f, 0.6f, 0.25f}, dough).At(1.05f, 0, 2.9f);
    AddPartPair(model, "SittingLeg", {1.3f, 0.9f, 0.6f}, sitting, plush);
    bear.leftFootCosmetic = model.Find("LeftSittingLeg");
    bear.rightFootCosmetic = model.Find("RightSittingLeg");
    // These feet stand 1.5 below the model's base, unlike those of the other mounts, which stand
    // on it.
    AddLegs(bear, model, {1.15f, -1.5f, 0}, 0.9f,
            Capsule(0.9f, 3.2f, cocoa).At(0, 1.6f, 0) + Ellipsoid({0.9f, 0.55f, 1.2f}, dough).At(0, 0.5f, 0.4f));

    // The shape begins at the origin, so the arm turns about its shoulder.
    bear.rightArm = AddPart(model, "Arm", {2.2f, 3.7f, 0}, Capsule({0, 0, 0}, {0.9f, -2, 0}, 0.75f, cocoa), plush);
    // A child of the arm, placed near its lower end at (0.9, -2, 0), so that it follows the arm's
    // swing.
    bear.cosmeticThrowingSpear = AddPart(*bear.rightArm, "Spear", {1, -2.4f, 0}, SpearShape().Turned(-90, 0, 0));
    // The shaft is 7 long and centred on its origin, so a height of 3.5 stands its butt on the
    // ground.
    bear.cosmeticSpear = AddPart(model, "RestingSpear", {3.5f, 3.5f, 0.6f}, SpearShape());
    // The bear starts out sitting, with its spear at rest beside it: the walking feet and the
    // spear in the hand are hidden. AddLegs must have filled in the feet by now.
    SetAllActive({bear.leftFoot, bear.rightFoot, bear.cosmeticThrowingSpear}, false);
    bear.projectilePos = bear.spearSpot = model.AddChild("SpearSpot", {0.8f, 4, 3});
    // The flying spear is turned by +90 so that its tip leads along +z, the way shots fly.
    bear.spear =
        LobOf("Spear", 7, 1.6f, 125, {.shape = SpearShape().Turned(90, 0, 0), .color = red, .leavesMark = false});
    bear.throwSound = AddSound(root, sounds::Throw);
    bear.cooldown = 0.8f;
    bear.botUsable = true;
}

// The dinosaur

Shape DinosaurShape() {
    // The points run from the tail's tip at z -7 up to the neck, with one radius for each. The
    // body is thickest, at 2.2, over the legs.
    const Shape body = Tube({{0, 4.4f, -7}, {0, 3.3f, -4.4f}, {0, 3.6f, -0.6f}, {0, 4.8f, 1.8f}, {0, 6.6f, 2.6f}},
                            {0.25f, 1.1f, 2.2f, 1.7f, 1.2f}, lime)
                           .Mottled(green, 1.2f)
                           .Blushed(cream, {0, 3, 2.4f}, 2.6f);
    const Shape head =
        RoundedBox({2.9f, 2.2f, 3.8f}, lime, 0.95f).At(0, 7.4f, 3.6f) +
        RoundedBox({2.5f, 0.9f, 3.1f}, cream, 0.42f).At(0, 6.1f, 3.6f) + Eyes(0.5f, 0.8f, orange).At(0, 8.6f, 3.7f) +
        Ball(0.68f, lime).At(0.8f, 8.6f, 3.25f).Mirrored() +
        (Ball(0.16f, pine).At(0.5f, 7.8f, 5.45f) +
         Cone(0.2f, 0.5f, white).Turned(180, 0, 0).At(1.15f, 6.35f, 3.5f).Repeated(3, {-0.05f, 0, 0.65f}))
            .Mirrored();
    const Shape spike = Cone(0.5f, 1.2f, orange).Detail(0.6f).Scaled(0.6f, 1, 1.2f);
    // The small spike is scaled before it is placed; the other way round, its position would
    // shrink too.
    const Shape spikes = spike.At(0, 5.4f, -2.9f) + spike.At(0, 4.8f, -4.2f) + spike.Scaled(0.7f).At(0, 4.6f, -5.5f) +
                         spike.At(0, 8.6f, 2.1f);
    return body + head + spikes + Capsule({1.4f, 4.7f, 2.4f}, {1.6f, 4.1f, 3.6f}, 0.35f, lime).Mirrored() +
           Saddle(red).At(0, 5.7f, -0.8f);
}

/// An upper jaw, hinged at the origin.
Shape JawShape() {
    const Shape tooth = Cone(0.55f, 1.4f, white).Detail(0.6f).Turned(180, 0, 0);
    Shape jaw = Dome(3.2f, green).Scaled(1, 0.55f, 1.3f) + Cylinder(3.1f, 0.2f, berry, 0).Scaled(1, 1, 1.3f);
    // The jaw is stretched by 1.3 along z, so the circle of teeth is stretched alike to stay
    // inside its edge.
    for (const Vec3 point : ArcPoints(2.6f, -100, 100)) jaw += tooth.At(point * Vec3{1, 1, 1.3f} + Vec3::down * 0.6f);
    // Stretched, the jaw reaches 3.2 * 1.3 = 4.16 from its middle. Moving it 4 forward leaves the
    // hinge close to its back edge.
    return jaw.At(0, 0.6f, 4);
}

void BuildDinosaur(SceneObject& root) {
    auto [dinosaur, model] = AddRide<Dinosaur>(
        root, {.shape = DinosaurShape(), .size{4.6f, 6.4f, 9}, .seat{0, 7.4f, -0.8f}, .cameraDrop = 3});
    AddWalker(dinosaur, 40, 38);
    // Three claws, at x -0.5, 0 and 0.5, turned to point forward.
    const Shape claws =
        Cone(0.25f, 0.6f, white).Detail(0.6f).Turned(90, 0, 0).At(-0.5f, 0.3f, 1.8f).Repeated(3, {0.5f, 0, 0});
    AddLegs(dinosaur, model, {1.7f, 0, -0.6f}, 1.2f,
            Ellipsoid({0.9f, 1.6f, 1.3f}, green).At(0, 2.2f, 0) +
                RoundedBox({1.6f, 0.8f, 2.4f}, green, 0.38f).At(0, 0.4f, 0.4f) + claws);
    dinosaur.upperBite = AddPart(model, "UpperJaw", {0, 4.4f, 4.6f}, JawShape(), finish::glossy);
    // Both jaws are the same shape on the same hinge. The half turn about z below puts this one's
    // teeth upward, and the two 35 degree tilts leave the mouth 70 degrees open.
    dinosaur.lowerBite = AddPart(model, "LowerJaw", {0, 4.4f, 4.6f}, JawShape(), finish::glossy);
    dinosaur.upperBite->SetLocalEuler({-35, 0, 0});
    dinosaur.lowerBite->SetLocalEuler({35, 0, 180});
    SetAllActive({dinosaur.upperBite, dinosaur.lowerBite}, false);
    // With a radius of 4.6 around z 8.5, the bite covers z 3.9 to 13.1. Level jaws would end at
    // 4.6 + 4 + 4.16 = 12.76, so what is seen and what hurts agree.
    dinosaur.damage = AddDamage<BixelBasicTrigger>(model.AddChild("Bite", {0, 4, 8.5f}), 9, 4.6f);
    dinosaur.sound = AddSound(root, sounds::Chomp);
    dinosaur.cooldown = 0.8f;
    dinosaur.botUsable = true;
}

// The nutcracker

Shape NutcrackerShape() {
    // Bands are measured from the cone's middle: -1.1 to -0.5 becomes a belt from 3.3 to 3.9 once
    // the coat is at 4.4, with the buckle at its centre, 3.6.
    const Shape coat = Cone(1.9f, 3.4f, red, 1.7f).Banded(coal, -1.1f, -0.5f).At(0, 4.4f, 0) +
                       Ball(0.2f, gold).Detail(0.6f).At(0.6f, 4.4f, 1.7f).Repeated(3, {0, 0.6f, -0.03f}).Mirrored() +
                       RoundedBox({0.8f, 0.7f, 0.2f}, gold).At(0, 3.6f, 1.85f);
    const Shape arm = Capsule({2.2f, 5.5f, 0}, {2.5f, 3.9f, 0.9f}, 0.55f, red) +
                      Ball(0.65f, white).At(2.5f, 3.7f, 1.4f) + Cylinder(0.8f, 0.35f, gold).At(2.1f, 6.1f, 0);
    const Shape moustache =
        Tube({{0, 0, 0}, {0.6f, -0.15f, -0.05f}, {1.1f, 0.2f, -0.35f}}, {0.16f, 0.2f, 0.06f}, ink).Mirrored();
    const Shape head = Cylinder(1.55f, 2.4f, skin, 0.4f).At(0, 7.3f, 0) + Eyes(0.36f, 0.6f, blue).At(0, 7.85f, 1.42f) +
                       Ball(0.27f, blush).At(0, 7.4f, 1.6f) + moustache.At(0, 7.1f, 1.6f) +
                       RoundedBox({1.1f, 0.5f, 0.3f}, white).Striped(coal, 0.22f, Vec3::right).At(0, 6.6f, 1.45f) +
                       Fluff(0.9f).At(1.3f, 7.2f, -0.7f).Mirrored() + Fluff(1).At(0, 7.2f, -1) +
                       Fluff(0.55f).At(0, 5.9f, 1.6f);
    const Shape hat = Cone(1.6f, 2, navy, 1.95f).Banded(gold, 0.65f, 1.1f).At(0, 9.4f, 0) +
                      Slab(StarOutline(0.55f), 0.2f, gold, 0).At(0, 9.3f, 1.78f) + Disc(1.6f, ink).At(0, 10.45f, 0);
    return coat + arm.Mirrored() + head + hat;
}

void BuildNutcracker(SceneObject& root) {
    // The rider's feet come to 11 - 2 = 9, inside the hat, which spans 8.4 to 10.4.
    auto [soldier, model] = AddRide<Nutcracker>(root, {.shape = NutcrackerShape(),
                                                       .material = finish::glossy,
                                                       .size{4.4f, 10, 4.4f},
                                                       .seat{0, 11, 0},
                                                       .health = 50,
                                                       .zoom = 2.7f,
                                                       .cameraDrop = 6});
    AddWalker(soldier, 30, 36);
    // The leg is centred on its origin, so the band from -2 to 0 blackens its lower half as a
    // boot.
    AddLegs(soldier, model, {0.9f, 0, 0}, 0.8f,
            Cylinder(0.7f, 3.2f, white).Banded(coal, -2, 0).At(0, 1.6f, 0) +
                Ellipsoid({0.75f, 0.5f, 1.15f}, coal).At(0, 0.45f, 0.4f));
    // The quarter turn sets the flat of the blade sideways, with its edges facing forward and
    // back.
    const Shape blade =
        Slab(SymmetricOutline({{0.45f, 0.8f}, {0.55f, 4.6f}, {0, 5.6f}}), 0.25f, ice).Glowing(0.4f).Turned(0, 90, 0);
    // The sword sits at the right glove, which is at (2.5, 3.7, 1.4). The arms belong to the still
    // body, so only the sword can swing.
    soldier.sword = AddPart(model, "Sword", {2.5f, 3.7f, 1.5f},
                            blade + Capsule({0, 0.75f, -0.9f}, {0, 0.75f, 0.9f}, 0.2f, gold), finish::glossy);
    soldier.sword->SetLocalEuler({0, -14, 0});
    soldier.damage = soldier.sword->Add<BixelBasicTrigger>();
    // The box is on the sword itself and swings with it. It runs from height 0 to 6, just past the
    // blade's tip at 5.6.
    WireDamage(*soldier.damage, soldier.sword->Add<BoxCollider>(Vec3{3, 6, 2}, Vec3{0, 3, 0}), 8);
    soldier.effect = soldier.sword->Add<IceTrigger>();
    soldier.effect->effects = 1;
    soldier.slice = AddSound(root, sounds::Slash);
    soldier.cooldown = 0.7f;
    soldier.botUsable = true;
}

// The squirrels

Shape SquirrelShape(Color fur) {
    const Shape ear = Cone(0.5f, 1.4f, fur).Scaled(1, 1, 0.6f).Faded(chocolate, 0, 0.8f).At(0.8f, 5.7f, 2);
    const Shape acorn = Ellipsoid({0.5f, 0.62f, 0.5f}, biscuit) + Dome(0.58f, darkWood).At(0, 0.15f, 0);
    // The mirrored forelegs end at (±0.55, 2.3, 2.9), on either side of the acorn.
    return Ellipsoid({1.6f, 1.6f, 2.4f}, fur).Blushed(cream, {0, -0.3f, 2.2f}, 2).At(0, 2.2f, 0) +
           Ellipsoid({1.4f, 1.25f, 1.45f}, fur).Blushed(cream, {0, -0.7f, 1.1f}, 1.4f).At(0, 4.1f, 2.3f) +
           Eyes(0.38f, 0.58f).At(0, 4.45f, 3.5f) + Ball(0.2f, ink).At(0, 3.95f, 3.78f) +
           RoundedBox({0.4f, 0.4f, 0.12f}, white).At(0, 3.45f, 3.55f) +
           (ear + Capsule({1.1f, 2.6f, 1.7f}, {0.55f, 2.3f, 2.9f}, 0.33f, fur)).Mirrored() + acorn.At(0, 2.3f, 3.1f) +
           Saddle(teal).Scaled(0.8f).At(0, 3.7f, -0.3f);
}

// Everything but a walker, which each caller must add. `extras` merge into the still body, so they
// cannot move by themselves.
Squirrel& AddSquirrel(SceneObject& root, Color fur, const Shape& extras = {}) {
    auto [squirrel, model] = AddRide<Squirrel>(root, {.shape = SquirrelShape(fur) + extras,
                                                      .material = plush,
                                                      .size{3.4f, 4.4f, 5},
                                                      .seat{0, 5.3f, -0.3f},
                                                      .health = 25,
                                                      .zoom = 1.8f,
                                                      .cameraDrop = 1});
    AddLegs(squirrel, model, {1.25f, 0, -0.6f}, 0.9f,
            Ellipsoid({0.65f, 1, 1.1f}, fur).At(0, 1.3f, 0) + Ellipsoid({0.5f, 0.3f, 1.1f}, cream).At(0, 0.3f, 0.5f));
    // Has to follow AddLegs, which sets 5.
    squirrel.legSpeed = 8;
    // The tail grows from the origin, so the sway turns it about its root.
    const Shape tail = Tube({{0, 0, 0}, {0, 0.4f, -1.6f}, {0, 2.4f, -2.2f}, {0, 3.5f, -3.2f}, {0, 2.8f, -4.2f}},
                            {0.5f, 1, 1.35f, 1.05f, 0.4f}, fur);
    AddPart(model, "Tail", {0, 1.8f, -1.9f}, tail.Faded(cream, -2.4f, -4.6f, Vec3::forward), plush);
    // The clip finds its part by name: rename "Tail" in one place and the other must follow.
    Decorate(model, [](AnimatorController& moves) { moves.Rest(Clip(1.6f).Sway("Tail", {0, 14, 8})); });
    return squirrel;
}

void BuildSquirrel(SceneObject& root) { AddWalker<RigidbodyMultiJump>(AddSquirrel(root, copper), 48, 56).jumps = 1; }

void BuildFlyingSquirrel(SceneObject& root) {
    // Drawn upright as the right half, then laid flat, tilted by 10 degrees and mirrored. Each
    // turn is a call of its own, which fixes their order.
    const Shape sail = Slab(Smoothed({{0, -2}, {4.2f, -1.8f}, {3.2f, 0}, {4.4f, 2.2f}, {0, 1.8f}}), 0.25f, lilac);
    Squirrel& squirrel = AddSquirrel(root, stone, sail.Turned(90, 0, 0).Turned(0, 0, 10).At(0.6f, 2.4f, 0).Mirrored());
    // Replaces the -700 that WireRide gave it, so it must come after AddSquirrel.
    squirrel.gravity = -60;
    // With no jump given, WireWalker leaves isItem false and adds no jump sound.
    auto& glider = AddWalker<UFOMovement>(squirrel, 36);
    glider.gravity = 40; // it sinks like a leaf
}

} // namespace

// These define the constants that Rides.h declares extern. Without that declaration in view, a
// const at this level would be private to its source file.
const Template rides::teddyBear = RideTemplate("TeddyBear", BuildTeddyBear);
const Template rides::dinosaur = RideTemplate("Dinosaur", BuildDinosaur);
const Template rides::nutcracker = RideTemplate("Nutcracker", BuildNutcracker);
const Template rides::squirrel = RideTemplate("Squirrel", BuildSquirrel);
const Template rides::flyingSquirrel = RideTemplate("FlyingSquirrel", BuildFlyingSquirrel);

} // namespace tolvenar
