/*
 * Builds the tree in the middle of the room and scatters parcels and toys around it. The tree is
 * made of five tiers computed from one loop, and the toys are helpers that draw a shape and add
 * simple solid bodies under it. Parcels and toys are also steps, gates and tunnels, so their sizes
 * matter for movement as well as for looks, and some heights are repeated by the plank and the
 * props of other steps.
 */
#include "content/maps/home/ChristmasHome.h"

namespace tolvenar::home {
namespace {

using namespace palette;

void Tree(const Site& site) {
    site.Put(Cylinder(31, 0.3f, berry).At(0, 0.1f, 0), {.pattern = Pattern::Knit, .patternSize = 12});
    site.Put(Torus(31, 1.3f, white).Lumpy(0.5f, 2.5f).Scaled(1, 0.4f, 1));
    site.Solid(Cone(6, 7, red, 7.5f).Standing().Banded(gold, 4.6f, 5.8f), china);
    site.Put(Cylinder(3, 24, darkWood).Standing());
    site.Post(3, 24);

    // Indexed by tier, so both lists need at least as many colours as the tree has tiers.
    constexpr Color baubles[] = {red, gold, sky, pink, purple}, bulbs[] = {candle, rose, mint, orange, ice};
    for (int tier = 0; tier < 5; ++tier) {
        const auto level = static_cast<float>(tier);
        // From the lowest tier to the top one the radius shrinks from 27 to 8.2 and the base rises
        // from 19 to 61. Tiers start 10.5 apart but are 13 to 17 high, so they overlap and no
        // trunk shows between them.
        const float radius = 27 - 4.7f * level, base = 19 + 10.5f * level, height = 17 - level;
        // The turn of 23 degrees per tier keeps boughs and baubles from lining up in columns.
        const Site whorl = site.At({0, base, 0}, 23 * level);
        // The solid cone stays 2 inside the tier's radius; the boughs that reach 1 beyond it are
        // added with Put.
        whorl.Solid(Cone(radius - 2, height, pine, radius * 0.25f).Standing().Faded(pine * 0.6f, 0, height));
        const Shape bough = Tube({{0, height * 0.62f, radius * 0.38f}, {0, 2.6f, radius * 0.8f}, {0, 0.8f, radius + 1}},
                                 {radius * 0.1f, radius * 0.17f, 0.5f}, pine);
        whorl.Put(bough.Faded(green, radius * 0.5f, radius, Vec3::forward).Detail(0.55f).Around(14 - tier));
        const Shape bauble = Ball(2, baubles[tier]).Banded(white, -0.3f, 0.3f).Detail(0.8f).At(0, -1.6f, radius - 0.5f);
        // A second, smaller ring hangs higher and further in, with the colour two places on, so
        // tier 3 takes colour 0.
        whorl.Put(
            bauble.Glowing(0.15f).Around(7 - tier) +
                bauble.Colored(baubles[(tier + 2) % 5]).Scaled(0.9f).At(0, 6, -3).Turned(0, 26, 0).Around(6 - tier),
            china);
        const Shape tinsel =
            Torus(radius * 0.8f, 0.55f, gold).Detail(0.6f).Glowing(0.3f) +
            Ball(0.8f, bulbs[tier]).Detail(0.5f).Glowing().At(0, 0.4f, radius * 0.83f).Around(16 - 2 * tier);
        whorl.Put(tinsel.Turned(tier % 2 == 0 ? 4 : -4, 0, 0).At(0, 7, 0));
    }
    site.Put(Slab(StarOutline(5.5f), 2.2f, yellow).Glowing().At(0, 77, 0));
    site.Lamp({0, 12, -14}, candle, 55, 0.5f);
    site.Lamp({0, 12, 14}, candle, 55, 0.5f);
}

void Parcel(const Site& site, Vec3 size, Color paper, Color ribbon) {
    // Both ribbons stand out from the paper, and one is 0.04 taller than the other, so their tops
    // do not share a plane where they cross.
    const Shape bands = RoundedBox({size.x + 0.2f, size.y + 0.2f, size.z * 0.16f}, ribbon, 0) +
                        RoundedBox({size.x * 0.16f, size.y + 0.24f, size.z + 0.2f}, ribbon, 0);
    site.Box(size, {}, paper,
             {.gloss = 0.5f, .pattern = Pattern::Dots, .patternSize = 5, .patternColor = Lerp(paper, white, 0.55f)},
             0.4f);
    site.Put(bands.At(0, size.y / 2, 0) +
                 RibbonBow(std::min(size.x, size.z) * 0.2f, ribbon).Scaled(1, 0.6f, 1).At(0, size.y, 0),
             china);
}

void ToyBlock(const Site& site, Color color) {
    constexpr float size = 6;
    site.Box({size, size, size}, {}, color, {.gloss = 0.4f}, 0.6f);
    // Stars go on front and back, and the hearts get the same treatment and a quarter turn, which
    // puts them on the other two sides.
    const Shape star = Slab(StarOutline(2), 0.4f, cream, 0).At(0, 0, size / 2).Around(2);
    const Shape heart = Slab(HeartOutline(1.8f), 0.4f, cream, 0).At(0, 0, size / 2).Around(2).Turned(0, 90, 0);
    site.Put((star + heart).At(0, size / 2, 0));
}

/// A wall of blocks with a gate that only a Bixel fits through.
void BlockFort(const Site& site) {
    constexpr Color colors[] = {red, blue, yellow, green, orange};
    // Places count in blocks of 6. The missing (0, 0, 0) is the gate, 6 wide and 6 high, with (0,
    // 1, 0) as its lintel; filling it would shut the fort.
    constexpr Vec3 places[] = {{-2, 0, 0}, {-1, 0, 0}, {1, 0, 0}, {2, 0, 0},  {-1, 1, 0}, {0, 1, 0},
                               {1, 1, 0},  {0, 2, 0},  {2, 0, 1}, {-2, 0, 1}, {-2, 0, 2}, {-2, 1, 1}};
    for (int i = 0; const Vec3 place : places) ToyBlock(site.At(place * 6), colors[i++ % 5]);
}

void Drum(const Site& site) {
    const Shape cords = Capsule({-1.9f, 1, 6.9f}, {0, 5.5f, 7.1f}, 0.2f, gold).Mirrored().Detail(0.5f).Around(11);
    site.Put(Cylinder(7, 6.3f, blue).Standing() + Disc(6.8f, cream).At(0, 6.4f, 0) + cords +
                 Torus(7, 0.6f, red).At(0, 0.6f, 0).Repeated(2, {0, 5.5f, 0}),
             china);
    site.Post(7.3f, 6.4f);
}

void Teddy(const Site& site) {
    const Shape limbs = Capsule({4, 3, 3}, {8, 3, 12}, 3, caramel) +
                        Ellipsoid({2.1f, 2.1f, 0.8f}, dough).At(8.8f, 3.2f, 14.4f) +
                        Capsule({7, 13, 1}, {11, 7.5f, 5}, 2.5f, caramel) + Ball(2.5f, caramel).At(5, 26, 0);
    const Shape face = Ellipsoid({3, 2.3f, 2.2f}, dough).At(0, 19.6f, 5.6f) +
                       Ellipsoid({1.1f, 0.8f, 0.7f}, ink).At(0, 20.6f, 7.6f) +
                       ButtonEyes(0.8f, 2.5f).At(0, 22.8f, 5.9f);
    site.Put(Ellipsoid({8, 9, 7}, caramel).Blushed(dough, {0, 0, 7}, 7).At(0, 8.5f, 0) +
                 Ball(6.5f, caramel).At(0, 21, 0) + limbs.Mirrored() + face + RibbonBow(3.2f, red).At(0, 13.5f, 6),
             {.pattern = Pattern::Speckle, .patternSize = 5});
    site.Post(7, 26);
    // The legs get blocks of their own, turned by 24 degrees to follow the capsules, which go 4
    // sideways over 9 forward.
    for (const float side : {-1, 1}) site.At({side * 6.5f, 0, 9}, side * 24).Block({5.5f, 6, 13});
}

/// A roll of wrapping paper along z to run through.
void PaperRoll(const Site& site) {
    constexpr float length = 34;
    const Shape roll = Lathe({{3.7f, 0}, {4.4f, 0}, {4.4f, length}, {3.7f, length}, {3.7f, 0}}, purple, 14);
    // The middle is at 3 and the inner radius is 3.7, so the bottom of the tube is sunk below the
    // floor and one runs on the room's own floor.
    site.Put(roll.Turned(90, 0, 0).At(0, 3, -length / 2),
             {.gloss = 0.6f, .pattern = Pattern::Stripes, .patternSize = 6, .patternColor = gold});
    // A roof and two sides are solid and the ends stay open. One block over the whole roll would
    // close the tunnel.
    site.Block({8, 1.2f, length}, {0, 6.1f, 0});
    for (const float side : {-1, 1}) site.Block({1, 6.1f, length}, {side * 3.7f, 0, 0});
}

} // namespace

void BuildTreeAndToys(Scene& scene) {
    const Site room(scene);
    Tree(room);

    // Two heaps of parcels, each a staircase.
    Parcel(room.At({-4, 0, 44}, 10), {13, 6, 12}, blue, white);
    // Together with the blue parcel, 6 high, the tops rise by 6 at a time: 12, 18 and 24. The
    // green one also carries the plank to the breakfast bar.
    Parcel(room.At({10, 0, 52}, -8), {15, 12, 15}, red, gold);
    Parcel(room.At({27, 0, 60}, 14), {16, 18, 16}, green, red);
    Parcel(room.At({22, 0, 88}, 0), {22, 24, 18}, purple, yellow);
    Parcel(room.At({2, 0, 78}, 30), {10, 6, 10}, yellow, rose);
    Parcel(room.At({10, 0, -44}, 25), {12, 6, 12}, pink, white);
    // PlaceSantaProps seats a figure on this one and repeats its height of 11.
    Parcel(room.At({-3, 0, -53}, 5), {14, 11, 13}, teal, gold);
    Parcel(room.At({-40, 0, 26}, -20), {10, 6, 14}, orange, cream);

    BlockFort(room.At({14, 0, -86}));
    ToyBlock(room.At({-62, 0, 52}, 20), green);
    ToyBlock(room.At({46, 0, -14}, 35), blue);
    ToyBlock(room.At({-134, 0, -66}, 10), yellow);
    Drum(room.At({-62, 0, -96}));
    Teddy(room.At({-12, 0, 108}, 190));
    PaperRoll(room.At({-22, 0, -94}, 20));
}

} // namespace tolvenar::home
