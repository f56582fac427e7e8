/*
 * Furnishes the Easter islands with a knoll and its burrow, a paddock, a carrot field, toadstools,
 * trees and the baskets' homesteads. BuildGardens sets the knoll, paddock and field once, on the
 * line x = 0, and the rest twice, the second time turned by 180 degrees, so that both sides get
 * the same ground to play on. Helpers build around a local site, and positions that other code
 * relies on come from the constants in EasterLand.h. Many models are drawn in detail but collide
 * as a plain post or block.
 */
#include "content/maps/easter/EasterLand.h"
#include "content/match/Objectives.h"
#include "engine/physics/Collider.h"

namespace tolvenar::easter {
namespace {

using namespace palette;
using namespace props;

void ChocolateBunny(const Site& site) {
    // One ear, foot, arm and cheek, which Mirrored doubles below.
    const Shape side =
        Ellipsoid({1.7f, 7.5f, 1.1f}, cocoa).Blushed(pink, {0, 0, 1.3f}, 4).Turned(0, 0, -12).At(3, 27, 0) +
        Ellipsoid({2.4f, 1.6f, 4}, cocoa).At(4, 1.4f, 4) + Capsule({4.8f, 11, 2}, {2.8f, 9, 5.6f}, 1.4f, cocoa) +
        Ball(1.4f, cream).At(1.1f, 16.6f, 4.3f);
    const Shape face = ButtonEyes(0.8f, 2).At(0, 19.2f, 4.2f) + Ball(0.8f, pink).At(0, 17.7f, 5.3f) +
                       RoundedBox({1.4f, 1.5f, 0.5f}, white).At(0, 15.1f, 4.6f);
    site.Put(Ellipsoid({6.4f, 7.5f, 5.8f}, cocoa).At(0, 7, 0) + Ellipsoid({5.2f, 4.7f, 4.8f}, cocoa).At(0, 18, 0) +
                 side.Mirrored() + face + RibbonBow(2.6f, rose).At(0, 12, 4.6f) + Fluff(2.4f).At(0, 3.5f, -6.4f) +
                 PaintedEggShape(2).Scaled(1.6f).At(0, 8, 6.4f),
             polished);
    // A single post takes the place of the whole figure for collision, and navigation goes round
    // it.
    site.Post(6, 23).Get<Collider>()->navRole = NavRole::Obstacle;
}

/// The hill in the middle. A burrow runs through it along x, and stairs climb it from north and south.
void Knoll(const Site& site) {
    // The layers add up to knollHeight: the footings reach 5.5, this cylinder fills 5.5 to 10, and
    // the turf, 2 thick and centred on 10, ends at 11.
    constexpr float radius = 21, burrow = 7, burrowHeight = 5.5f;
    const Material strata{.pattern = Pattern::Speckle, .patternSize = 10};
    site.Solid(Cylinder(radius, knollHeight - 1 - burrowHeight, dough, 0)
                   .Standing()
                   .Banded(pink, 1, 2.4f)
                   .At(0, burrowHeight, 0),
               strata);
    site.Solid(Cylinder(radius + 0.8f, 2, grass, 0.9f).At(0, knollHeight - 1, 0),
               {.pattern = Pattern::Grass, .patternSize = 18});
    for (const float yaw : {0, 180}) {
        const Site half = site.At({}, yaw);
        Outline2D footing;
        // An arc of 160 degrees, closed by a straight edge, makes the wall on one side of the
        // burrow. That edge lies 21 * cos 80 = 3.65 from the middle, so the passage is about 7.3
        // wide. The width comes from these angles; burrow sizes just the ring at the mouth, so
        // change them together.
        for (const Vec3 rim : ArcPoints(radius, -80, 80)) footing.push_back({rim.x, rim.z});
        half.Solid(Slab(footing, burrowHeight, ginger, 0).Turned(90, 0, 0).Standing(), strata);
        half.Put(Torus(burrow / 2 + 1.2f, 0.8f, white).Swirled(rose, 1.4f).Turned(0, 0, 90).At(radius - 0.2f, 1.8f, 0),
                 polished);
        half.Lamp({9, 3.5f, 0}, candle, 16, 0.8f);
        // Starts 17 outside the rim and faces inwards, so a flight 17 long ends at the rim at full
        // height.
        Stairs(half.At({0, 0, radius + 17}, 180), {12, knollHeight, 17}, cream);
        half.At({}, 50).Ledges({0, 0, radius}, knollHeight, rose);
    }
    ChocolateBunny(site.At({0, knollHeight, 0}, 200));
}

/// Its cap is a step to stand on.
void Toadstool(const Site& site, float height, Color color) {
    // Taller ones get wider caps: 4.5 for a height of 5, and 7.5 for 15.
    const float radius = 3 + height * 0.3f;
    site.Put(Lathe({{radius * 0.36f, 0}, {radius * 0.25f, height * 0.5f}, {radius * 0.3f, height - 2}}, cream, 8));
    site.Post(radius * 0.3f, height - 2);
    // The cap's outline has its top at 0, so lifting it by height puts the surface to stand on
    // exactly there. Its underside dips 0.2 below the end of the stem, which leaves no gap.
    site.Solid(Lathe({{0, -2.2f}, {radius, -2.4f}, {radius * 0.92f, -1.1f}, {radius * 0.55f, -0.2f}, {0, 0}}, color, 14)
                   .At(0, height, 0),
               {.gloss = 0.6f, .pattern = Pattern::Dots, .patternSize = 5, .patternColor = white});
}

// Heights of 5, 10 and 15 make a climb in equal jumps. AddHunt lays an egg on the highest, at a
// position written out by hand.
void ToadstoolRing(const Site& site) {
    Toadstool(site.At({-12, 0, 4}), 5, red);
    Toadstool(site.At({-7, 0, 14}), 10, orange);
    Toadstool(site.At({7, 0, 15}), 15, purple);
    Toadstool(site.At({16, 0, -6}), 5, rose);
}

void GiantEgg(const Site& site, int design, float scale) {
    site.Put(PaintedEggShape(design).Scaled(scale).Turned(0, 0, 8).At(0, scale * 1.1f, 0), polished);
    // For a scale of 4 the post has a radius of 4.2 and a height of 9.6.
    site.Post(scale * 1.05f, scale * 2.4f).Get<Collider>()->navRole = NavRole::Obstacle;
}

void Blossom(const Site& site, Vec3 at, float height) { LollipopTree(site.At(at, at.x), height, pink, white); }

/// Along x, centred on the site.
void Pickets(const Site& site, float length, float height) {
    // Rounds down, and what is left over stays bare at the +x end: a length of 36 gets 14 pickets
    // over 35. The block below still covers the full length.
    const int count = static_cast<int>(length / 2.5f);
    const Shape picket =
        Slab({{-0.8f, 0}, {0.8f, 0}, {0.8f, height - 1}, {0, height}, {-0.8f, height - 1}}, 0.4f, white, 0);
    site.Put(picket.At(1.25f - length / 2, 0, 0).Repeated(count, {2.5f, 0, 0}) +
             RoundedBox({length, 0.7f, 0.7f}, lilac, 0).At(0, height * 0.25f, 0).Repeated(2, {0, height * 0.45f, 0}));
    site.Block({length, height, 1}).Get<Collider>()->navRole = NavRole::Obstacle;
}

/// Its gate is on the site, and it lies towards +z, below a rainbow.
void Paddock(const Site& site) {
    // Posts of radius 1 stand at 9, so their inner faces are 16 apart, the width of the gate. The
    // front fences fill 9 to 18 on either side.
    constexpr float half = 18, depth = 30, height = 9, post = unicornGateWidth / 2 + 1;
    Pickets(site.At({0, 0, depth}), 2 * half, height);
    for (const float side : {-1, 1}) {
        Pickets(site.At({side * half, 0, depth / 2}, 90), depth, height);
        Pickets(site.At({side * (half + post) / 2, 0, 0}), half - post, height);
        site.Put((Cylinder(1, 12, white).Swirled(lilac, 1.5f).Standing() + Ball(1.6f, gold).At(0, 13, 0))
                     .At(side * post, 0, 0),
                 polished);
        site.Post(1, 12, {side * post, 0, 0});
        site.Put(Cloudlet(9).At(side * 28, 3, 12));
    }
    // Bands are 1.7 thick but step inwards by 1.4, so they overlap and no sky shows between them.
    // Cut comes after the turn upright, and leaves the half above the ground.
    for (float radius = 31; const Color band : {red, orange, yellow, green, sky, purple}) {
        site.Put(Torus(radius, 0.85f, band).Turned(90, 0, 0).Cut(0, 40).Glowing(0.5f).Detail(1.2f).At(0, 4, 12))
            .castsShadow = false;
        radius -= 1.4f;
    }
}

/// Rows of carrots, with the round that something has pressed into the field behind them.
void CarrotField(const Site& site) {
    const Shape top = Lathe({{0, 0}, {0.7f, 2.6f}, {0, 4.4f}}, green, 4).Turned(20, 0, 0).Around(3).At(0, 2.6f, 0);
    const Shape carrot = Lathe({{1.2f, 0}, {1.7f, 2}, {1.2f, 2.9f}, {0, 3}}, orange, 8) + top;
    for (const float x : {-26, -16, 16, 26}) {
        site.Put(RoundedBox({6, 1, 20}, cocoa, 0.45f).At(x, 0, 0), {.pattern = Pattern::Speckle, .patternSize = 5});
        site.Put(carrot.At(x, 0, -6.5f).Repeated(3, {0, 0, 6.5f}));
    }
    // Turns the map position of saucerPad into the field's own: -128 + 114 - 4 = -18 from a site
    // at z = -110. The 4 undoes the shift that BuildGardens gives the field, so the two must
    // agree.
    const Site pad = site.At(Vec3{0, 0, saucerPad.z + northIsle.z - 4});
    pad.Solid(Lathe({{12.5f, 0}, {11, saucerPad.y}, {0, saucerPad.y}}, silver, 24), polished);
    pad.Put((Torus(7.5f, 0.3f, mint) + Ball(0.6f, lime).Detail(0.5f).At(0, 0, 10.4f).Around(10))
                .Glowing()
                .At(0, saucerPad.y, 0));
}

/// A wicker nest that is low enough to walk into, below a tall handle.
void Basket(const Site& site, Color ribbon) {
    const Material wicker{.pattern = Pattern::Knit, .patternSize = 12};
    site.Put(Lathe({{8.5f, 0}, {10, 2.2f}, {9, 2.2f}, {8, 0.3f}}, paleWood, 20) +
                 Torus(9.6f, 0.8f, wood).Swirled(paleWood, 1.2f).At(0, 2.2f, 0),
             wicker);
    site.Put(Disc(8.6f, yellow).At(0, 0.2f, 0), {.pattern = Pattern::Grass, .patternSize = 6});
    // Cut to a half ring before it is stretched by 1.9, the handle peaks near 2 + 9.6 * 1.9 =
    // 20.2, where the bow sits.
    site.Put(Torus(9.6f, 0.9f, paleWood).Swirled(ribbon, 2).Turned(90, 0, 0).Cut(0, 20).Scaled(1, 1.9f, 1).At(0, 2, 0) +
             RibbonBow(4.5f, ribbon).At(0, 20.5f, 0));
}

/// A basket's island; +z points at the middle.
void Homestead(const Site& site, Color color) {
    // Comes to -14, behind the centre as seen from the middle. With the site at x = -118 this
    // lands on baskets[0], and the half turn brings the other one to baskets[1].
    Basket(site.At({0, 0, baskets[0].x - westIsle.x}), color);
    site.Put(RoundedBox({9, 0.2f, 36}, sand, 0).At(0, 0, 13),
             {.pattern = Pattern::Cobbles, .patternSize = 14, .patternColor = grass});
    Blossom(site, {-20, 0, -21}, 30);
    Blossom(site, {20, 0, -21}, 27);
    Bunting(site, {-20, 17, -21}, {20, 17, -21});
    Shrub(site.At({-14, 0, 22}, -20), green, color);
    GiantEgg(site.At({13, 0, 23}), 1, 3);
}

} // namespace

void BuildGardens(Scene& scene) {
    const Site lagoon(scene);
    Knoll(lagoon);
    Paddock(lagoon.At(unicornGate));
    CarrotField(lagoon.At(-northIsle + Vec3::forward * 4));
    // The yaw also tells the sides apart: 0 is the blue half, 180 the red one.
    for (const float yaw : {0, 180}) {
        const Site half = lagoon.At({}, yaw);
        Homestead(half.At(westIsle, 90), yaw == 0 ? blue : red);
        // The nest on the tallest toadstool in AddHunt depends on this position and this angle.
        ToadstoolRing(half.At({-grove.x, 0, grove.z}, -20));
        Blossom(half, grove + Vec3{12, 0, 14}, 34);
        LollipopTree(half.At(grove + Vec3{-6, 0, 18}), 26, lilac, white);
        GiantEgg(half.At(grove + Vec3{-12, 0, -4}), yaw == 0 ? 0 : 3, 3.6f);
        GiantEgg(half.At({-20, 0, 38}), yaw == 0 ? 4 : 2, 4);
        Blossom(half, {-38, 0, 22}, 32);
        Shrub(half.At({18, 0, 40}, 25), green, pink);
        Shrub(half.At({22, 0, 88}, -20), pine, yellow);
        LollipopTree(half.At({-30, 0, 132}), 28, lime, yellow);
    }
}

} // namespace tolvenar::easter
