/*
 * Models Grommel from code and adds the moves that are his own. Small functions return the shapes
 * of body and gun; AddGrommelModel gathers the body's into a look, has the rig built from it, then
 * hangs the gun on the arms with barrels, magazine and muzzle point as its children. GrommelMoves
 * travels inside that look and addresses parts by name, so the "Gun" it animates has to keep the
 * name it is given when it is attached.
 */
#include "content/characters/santas/GrommelModel.h"

#include "content/characters/SantaMoves.h"

namespace tolvenar {
namespace {

using namespace palette;

constexpr Vec3 gunRest{2.9f, 8.2f, 5.9f};

Shape Belly() {
    // The profile is a list of radius and height, starting and ending at radius 0, which closes
    // the coat at both ends. The fade towards berry runs from height 0 to -5, but the coat ends at
    // -3.2, so the full berry is never reached.
    const Shape coat =
        Lathe(Curved({{0, -3.2f}, {3.7f, -3}, {4.35f, -1.2f}, {4.3f, 0.6f}, {3.4f, 2.4f}, {0, 3.4f}}, 2), red)
            .Faded(berry, 0, -5);
    // A radius of 4.5 clears the coat, which is 4.35 at its widest; a smaller belt would sink into
    // it. The buckle sits at z = 4.5, on the belt's front.
    const Shape belt = Cylinder(4.5f, 1.35f, coal, 0.2f).At(0, -0.75f, 0);
    // The dark box is smaller than the gold one and 0.06 further forward, so its face shows and
    // the gold is left as a frame around it.
    const Shape buckle = RoundedBox({2.3f, 1.9f, 0.5f}, gold, 0.24f).Glowing(0.2f) +
                         RoundedBox({1.3f, 0.95f, 0.5f}, coal).At(0, 0, 0.06f) +
                         Capsule({0, 0, 0.3f}, {0.7f, 0, 0.3f}, 0.14f, gold);
    // The path runs along x = 0, so the scaling by 1.6 widens the strip without shifting it
    // sideways.
    const Shape placket =
        Tube({{0, -2.8f, 3.8f}, {0, -1.4f, 4.05f}, {0, 0.6f, 4.05f}, {0, 2.3f, 3.2f}}, 0.45f, white).Scaled(1.6f, 1, 1);
    return coat + belt + buckle.At(0, -0.75f, 4.5f) + placket + FurRing(3.7f, 0.62f).At(0, -2.85f, 0);
}

/// A patched sack with loot sticking out, tied at the top.
Shape Sack() {
    // This profile ends at radius 1.7 instead of 0, which leaves the sack open at the top. The
    // dark disc below fills that mouth, and the gold ring ties the neck where the profile is
    // narrowest, 1.15 at height 2.3.
    const Shape bag =
        Lathe(Curved({{0, -2.6f}, {2.1f, -2}, {2.7f, -0.2f}, {1.9f, 1.6f}, {1.15f, 2.3f}, {1.7f, 3}}, 2), paleWood)
            .Faded(wood, 1, -3)
            .Lumpy(0.22f, 1.6f);
    // Placed on the -z side, which faces away from his back once Chest has hung the sack behind
    // him.
    const Shape patch = RoundedBox({1.4f, 1.2f, 0.3f}, pine).Turned(0, -20, 14).At(0.85f, -0.4f, -2.5f);
    const Shape loot = WrappedPresent({1.5f, 1.5f, 1.5f}, sky, yellow).Turned(10, 25, 15).At(-0.4f, 3.2f, -0.2f) +
                       CandyCane(3.4f).Turned(0, 0, -16).At(0.4f, 1.9f, 0);
    return bag + patch + loot + Disc(1.5f, darkWood).At(0, 2.75f, 0) + Torus(1.25f, 0.24f, gold).At(0, 2.25f, 0);
}

Shape Chest() {
    const Shape coat = Lathe(Curved({{4.05f, 0}, {3.85f, 1.7f}, {3, 3.5f}, {0, 4.8f}}, 2), red) +
                       Ball(1.3f, red).At(3.2f, 3.3f, -0.2f).Mirrored();
    return coat + FurRing(2.2f, 0.7f).At(0, 4.1f, 0.2f) + Sack().Turned(-14, 0, 10).At(-0.3f, 2.2f, -5).Detail(0.65f);
}

Shape Head() {
    const Shape skull = Ellipsoid({2.35f, 2.3f, 2.2f}, skin).At(0, 1.9f, 0);
    // The blush is applied before the cheek is moved, so its limits of -0.3 and 0.6 are measured
    // from the ball's own centre. Mirroring comes last, to give the other cheek the same place on
    // its side.
    const Shape cheeks = Ball(0.75f, skin).Faded(blush, -0.3f, 0.6f, Vec3::forward).At(1.35f, 1.6f, 1.5f).Mirrored();
    const Shape nose = Ellipsoid({0.78f, 0.66f, 0.72f}, Lerp(skin, coral, 0.45f))
                           .Faded(Lerp(coral, red, 0.45f), -0.2f, 0.7f, Vec3::forward)
                           .At(0, 1.75f, 2.5f);
    // Each point has its own radius, tapering to 0.1 at the tip. The first point is at x = 0.3
    // with radius 0.4, so it reaches 0.1 past the middle and the two mirrored halves join under
    // the nose.
    const Shape moustache = Tube({{0.3f, 1.15f, 2.5f}, {1.1f, 0.85f, 2.45f}, {2, 0.95f, 2.1f}, {2.55f, 1.55f, 1.9f}},
                                 {0.4f, 0.58f, 0.36f, 0.1f}, white)
                                .Mirrored();
    // The tuft at the back lies on x = 0 and is added after the mirroring, which would otherwise
    // put a second one in the same place.
    const Shape whiskers =
        (Fluff(0.95f).At(2.15f, 1.1f, 0.7f) + Fluff(0.8f).At(2.25f, 2.3f, 0) + Fluff(1.15f).At(1.6f, 1.7f, -1.3f))
            .Mirrored() +
        Fluff(1.25f).At(0, 1.7f, -1.7f);
    const Shape cap = StockingCap(2.3f) + Holly(1.15f).Turned(0, -38, 0).At(-1.62f, 0.25f, 2.1f);
    return skull + cheeks + nose + moustache + whiskers.Detail(0.75f) + cap.Turned(-16, 0, -5).At(0.05f, 3.55f, -0.3f);
}

// Used as the rig's jaw, so hair and lower lip move together when he opens his mouth. The lip is
// added after the fade and keeps its plain colour.
Shape Beard() {
    const Shape lock = Tube({{0, -0.9f, -0.5f}, {0, -2, 0.5f}, {0, -3.2f, 1.2f}, {0.25f, -3.9f, 1.9f}},
                            {1.25f, 1.4f, 0.8f, 0.12f}, white);
    const Shape sides = Tube({{1.4f, -0.4f, -1}, {1.55f, -1.6f, -0.1f}, {1.2f, -2.7f, 0.7f}, {1.45f, -3.1f, 1.3f}},
                             {1, 1.15f, 0.65f, 0.1f}, white)
                            .Mirrored();
    const Shape lip = Capsule({-0.35f, -0.3f, 0.3f}, {0.35f, -0.3f, 0.3f}, 0.26f, blush);
    return (lock + sides).Faded(Color::Hex(0xdfe2f5), -1.5f, -4.5f) + lip;
}

// The inner ends start at x = 0.3 with radius 0.24, which leaves a narrow gap between the brows.
// They climb from 0.5 to 1.3 on the way out, and that slope makes the scowl.
Shape BushyBrows() {
    return Tube({{0.3f, 0.5f, 0.35f}, {0.95f, 0.82f, 0.3f}, {1.6f, 1, -0.05f}, {2, 1.3f, -0.3f}},
                {0.24f, 0.36f, 0.28f, 0.07f}, white)
        .Mirrored();
}

Shape GunBody() {
    // The gold bands are measured along the upright capsule, so they have to be put on before the
    // turn that lays it along z.
    const Shape drum =
        Capsule(1.05f, 3.1f, navy).Dusted(blue).Banded(gold, -0.55f, -0.3f).Banded(gold, 0.45f, 0.7f).Turned(90, 0, 0);
    const Shape mint = Cylinder(0.62f, 0.3f, white).Wedged(red, 4).Turned(-90, 0, 0).At(0, 0, -1.42f);
    const Shape grip = Capsule({0.5f, -0.4f, -0.8f}, {0.9f, -1.5f, -1.1f}, 0.36f, darkWood);
    const Shape sight = Slab(StarOutline(0.36f), 0.14f, gold).Glowing(0.5f).At(0, 1.45f, 0.7f) +
                        Capsule(0.08f, 0.6f, gold).At(0, 1.05f, 0.7f);
    return drum + mint + grip + sight;
}

// Five canes in a ring, 72 degrees apart. Their centres are 0.58 from the axis, so neighbours are
// about 0.68 apart and canes 0.6 thick just fit; their outer edge at 0.88 stays inside the hoops'
// 0.98. After the turn the ring's axis is z, about which the barrels spin. They then reach from
// -0.1 to 4.1, or 1.1 to 5.3 on the gun, just short of its ShootPos at 5.4.
Shape Barrels() {
    const Shape cane =
        Lathe({{0.3f, -2.1f}, {0.3f, 2.1f}}, white, 6).Swirled(red, 0.6f) + Disc(0.3f, berry).At(0, 2.1f, 0);
    // One hoop at -1.7 and its repeat 3.2 higher, at 1.5.
    const Shape hoops = Cylinder(0.98f, 0.34f, gold).At(0, -1.7f, 0).Repeated(2, {0, 3.2f, 0});
    return (cane.At(0.58f, 0, 0).Around(5) + hoops).Turned(90, 0, 0).At(0, 0, 2);
}

/// A jar of gumballs.
Shape Magazine() {
    Shape jar = Cylinder(0.5f, 0.4f, gold) + Cylinder(0.42f, 0.2f, gold).At(0, 1.3f, 0);
    // Stepping by two through five colours gives 0, 2, 4, 1, 3 in each ring of five balls. The
    // upper ring is turned by an extra 108 degrees, so ball 5 ends up at 468, which is 108:
    // halfway between the lower balls at 72 and 144, and of a different colour from both.
    const Color sweets[]{yellow, sky, pink, lime, orange};
    for (int i = 0; i < 10; ++i)
        jar += Ball(0.29f, sweets[i * 2 % 5])
                   .At(0.36f, i < 5 ? 0.45f : 0.92f, 0)
                   .Turned(0, 72.f * i + (i < 5 ? 0 : 108), 0);
    return jar.Detail(0.8f);
}

void GrommelMoves(AnimatorController& moves) {
    using namespace santaMoves;
    // The rest pose and the clips below share these holds, so that a hand which leaves the gun
    // comes back to exactly where it rests.
    const Vec3 rightOnGun{-0.4f, -0.5f, 0.7f}, rightAngle{-2, -10, 0}, leftOnGun{4.4f, -0.7f, 4}, leftAngle{2, 50, 60};
    moves.Layer(holding).Rest(
        Clip().Keep("RightForearm", rightOnGun, rightAngle).Keep("LeftForearm", leftOnGun, leftAngle));
    moves.Layer(holding).While(
        "Shield",
        Clip().Keep("RightForearm", rightOnGun, rightAngle).Keep("LeftForearm", {1.5f, 1.5f, 2.5f}, {-30, 60, 0}));

    // The clip is in the left hand from a quarter of the way until just past the middle.
    const Vec3 atClip{2.9f, 0.5f, 2.8f}, clipAngle{-8, 48, 0};
    // Key times are fractions of the clip. The hand is on the magazine from 0.2, down and away at
    // 0.39 and back at 0.52; drawing off until 0.66 and returning at 0.72 makes a slap, which the
    // gun answers at 0.75. Shift one of these times and the matching keys of the other parts have
    // to move too.
    moves.Layer(handling).On("Reload", Clip(2)
                                           .Move("LeftForearm", {{0, leftOnGun},
                                                                 {0.2f, atClip},
                                                                 {0.26f, atClip},
                                                                 {0.39f, 0.5f, -1.5f, 0},
                                                                 {0.52f, atClip},
                                                                 {0.56f, atClip},
                                                                 {0.66f, 1.4f, 1, 2.6f},
                                                                 {0.72f, atClip},
                                                                 {0.9f, leftOnGun}})
                                           .Turn("LeftForearm", {{0, leftAngle},
                                                                 {0.2f, clipAngle},
                                                                 {0.26f, clipAngle},
                                                                 {0.39f, 35, 0, 0},
                                                                 {0.52f, clipAngle},
                                                                 {0.72f, clipAngle},
                                                                 {0.9f, leftAngle}})
                                           .Turn("Gun", {{0.2f, -8, -10, 14}, {0.7f, -8, -10, 14}, {0.75f, 5, -6, 8}})
                                           .Turn("Head", {{0.2f, 14, 10, 0}, {0.75f, 14, 10, 0}}));
    // The first key is already behind the shoulder, not on the gun, so the short fade has to
    // bridge that jump. The last key is the usual hold, which needs no bridging.
    moves.Layer(handling)
        .On("ThrowPresent",
            Clip(0.6f)
                .Move("LeftForearm",
                      {{0, 0, 2.5f, -0.5f}, {0.25f, -0.6f, 1.6f, 4.5f}, {0.5f, 1, 0.2f, 4.5f}, {1, leftOnGun}})
                .Turn("LeftForearm", {{0, -80, 0, 0}, {0.25f, -25, 10, 0}, {0.5f, 20, 20, 0}, {1, leftAngle}})
                .Turn("Chest", {{0.3f, 6, 16, 0}}))
        .Fade(0.06f);

    // While the right hand feeds him, the left lowers the gun.
    const Clip gunAside =
        Clip().Keep("Gun", {-6.4f, -1.4f, -0.9f}, {18, -12, 0}).Keep("LeftForearm", {0.4f, -1, 0.6f}, {12, 16, 30});
    moves.Layer(grabbing).On("Grab", Eat().With(gunAside)).Then("GrabMiss").Fade(0.2f);
    moves.Layer(grabbing).On("GrabBixel", Eat().With(gunAside)).Fade(0.2f);
    moves.Layer(acting).On("SantaSuck", Suck().Keep("Gun", {5.2f, 2.6f, -2.4f}, {-25, 35, 0})).Fade(0.25f);
    moves.Layer(acting)
        .On("Cheer", Laugh()
                         .Keep("RightForearm", {0.6f, 3.2f, -0.6f}, {-80, 60, 0})
                         .Keep("Gun", {3.6f, 6.7f, -3.7f}, {-65, 18, 0}))
        .Loop()
        .Fade(0.25f)
        .Until("Rest");
    // Adds to the dying clip that is already there, so the layer must have at least one state by
    // the time this runs.
    moves.Layer(dying).states.front().clip.Keep("Gun", {7, 2.4f, -5.3f}, {-20, 75, 0});

    // The kick peaks a quarter of the way in. Its length equals the gun's fireRate of 0.14 in the
    // recipe; keep the two in step.
    moves.Layer(flinching)
        .On("Shoot", Clip(0.14f).Move("Arms", {{0.25f, 0, 0.06f, -0.35f}}).Turn("Gun", {{0.25f, -2.5f, 0, 0}}))
        .Fade(0.02f);
}

} // namespace

Shape PresentBombShape() {
    const Shape fuse = Tube({{0, 1.4f, 0}, {0.1f, 2.2f, 0}, {0.5f, 2.6f, 0}}, 0.09f, coal) +
                       Slab(StarOutline(0.4f, 6, 0.45f), 0.2f, flame).Glowing().At(0.55f, 2.65f, 0);
    return WrappedPresent({2.8f, 2.6f, 2.8f}, green, red) + fuse;
}

GrommelModel AddGrommelModel(SceneObject& grommel) {
    // Static, so the shapes are built on the first call and shared by later ones.
    static const SantaLook look{.belly = Belly(),
                                .chest = Chest(),
                                .head = Head(),
                                .jaw = Beard(),
                                .eyes = Eyes(0.52f, 0.78f, blue),
                                .brows = BushyBrows(),
                                .firstPersonShift = {1.5f, 1.3f, 1.7f},
                                .moves = GrommelMoves};
    const SantaRig rig = AddSantaRig(grommel, look);
    // Barrels and magazine are parts of their own so that they can move apart from the gun, and
    // its children so that they still follow its recoil.
    SceneObject& gun = AddPart(rig.arms, "Gun", gunRest, GunBody(), finish::glossy);
    return {rig, gun, AddPart(gun, "Barrels", {0, 0, 1.2f}, Barrels(), finish::glossy),
            AddPart(gun, "Clip", {-1, 0.25f, -0.1f}, Magazine().Turned(0, 0, 72), finish::glossy),
            gun.AddChild("ShootPos", {0, 0, 5.4f})};
}

} // namespace tolvenar
