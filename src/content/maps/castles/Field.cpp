/*
 * Lays out everything between and around the castles: the patchwork ground with its river, the
 * hills beyond, the mound in the middle, and the camps, viaducts and toy-block walls. BuildField
 * makes the shared middle once, then builds one half twice, the second time turned by 180 degrees,
 * so that both teams get the same ground. The helpers work in the coordinates of the Site they are
 * given, and their numbers hold for either half.
 */
#include "content/maps/castles/CCTF.h"
#include "engine/physics/Collider.h"

namespace tolvenar::castles {
namespace {

using namespace palette;
using namespace props;

constexpr Color toyColors[] = {yellow, teal, coral, lilac, lime, orange, sky};

// Ten by five patches of 34 by 44 make a quilt of 340 by 220 round the origin. Patches, seams,
// road and river are thin layers at nearly the same height, each with its own thickness.
void Quilt(const Site& site) {
    constexpr Vec2 patch{34, 44};
    const struct {
        Color color;
        Material cloth;
    } cloths[] = {
        {Color::Hex(0x86bf5c), {.pattern = Pattern::Plaid, .patternSize = 11, .patternColor = Color::Hex(0xb4d67a)}},
        {Color::Hex(0x5aa869), {.pattern = Pattern::Dots, .patternSize = 7, .patternColor = Color::Hex(0xcde8a8)}},
        {Color::Hex(0xe3c96b), {.pattern = Pattern::Knit, .patternSize = 14, .relief = 0.6f}},
        {Color::Hex(0x6fb88f), {.pattern = Pattern::Stripes, .patternSize = 8, .patternColor = Color::Hex(0x8ccba3)}},
        {Color::Hex(0xa3c95e), {.pattern = Pattern::Checks, .patternSize = 11, .patternColor = Color::Hex(0xbcd875)}}};
    // Its base is at -10 and it is 10 high, so the ground's top is at height 0. It reaches 20 past
    // the field on every side.
    site.Block({2 * halfWidth + 40, 10, 2 * halfDepth + 40}, {0, -10, 0});
    for (int column = 0; column < 10; ++column) {
        for (int row = 0; row < 5; ++row) {
            // A step along a row moves on by one cloth, or by two between columns 4 and 5, and a
            // step to the next row by two. With five cloths, patches that share an edge therefore
            // always differ. The column / 5 term keeps the right half from repeating the left.
            const auto& [color, cloth] = cloths[(column + 2 * row + column / 5) % std::size(cloths)];
            const Vec3 middle{patch.x * (column - 4.5), -0.5f, patch.y * (row - 2.0)};
            site.Put(RoundedBox({patch.x, 1, patch.y}, color, 0).At(middle), cloth);
        }
    }
    // Nine seams from x = -136 to 136 and four from z = -66 to 66 cover the joints between
    // patches. The two sets differ in height by 0.02, so their tops don't flicker where they
    // cross.
    site.Put(RoundedBox({0.8f, 0.1f, 2 * halfDepth}, cream, 0).At(-4 * patch.x, 0, 0).Repeated(9, {patch.x, 0, 0}) +
             RoundedBox({2 * halfWidth, 0.12f, 0.8f}, cream, 0).At(0, 0, -1.5f * patch.y).Repeated(4, {0, 0, patch.y}));
    site.Put(RoundedBox({130, 0.3f, 16}, sand, 0),
             {.pattern = Pattern::Cobbles, .patternSize = 18, .patternColor = caramel});

    // The river is a ribbon of blue satin.
    Outline2D banks;
    // The outline has to run round the river in one loop: up one bank, then back down the other,
    // which is why the second pass negates z as well. The sine changes sign with z, so both banks
    // sway the same way and the river stays 14 wide. The last step lands on the far edge only if
    // the field's depth is a multiple of 10.
    for (const float bank : {1, -1})
        for (float z = -halfDepth; z <= halfDepth; z += 10)
            banks.push_back({bank * (7 + 4 * std::sin(z / 11.8f)), bank * z});
    site.Put(Slab(banks, 0.2f, water, 0).Turned(90, 0, 0),
             {.gloss = 0.9f, .pattern = Pattern::Water, .patternSize = 22, .patternColor = ice});
}

/// The rest of the bedclothes, heaped up beyond the field.
void Hills(const Site& site) {
    // The fixed seed gives the hills the same heights on each build.
    Rng rng(4);
    for (int i = 0; i < 18; ++i) {
        // Eighteen steps of 20 degrees close the circle, which is stretched into an oval of 305 by
        // 245 to suit the field. Neighbours are roughly 85 to 106 apart and 85 in radius, so they
        // overlap into an unbroken ridge.
        const Vec3 way = Quat::Yaw(20.f * static_cast<float>(i)) * Vec3::forward;
        const Color color = Lerp(i % 2 == 0 ? lime : teal, cream, 0.3f);
        const Shape hill = Dome(1, color).Detail(0.7f).Scaled(85, rng.Range(45.f, 85.f), 85);
        site.Put(hill.At(way.x * 305, -2, way.z * 245),
                 {.pattern = Pattern::Dots, .patternSize = 44, .patternColor = cream})
            .castsShadow = false;
    }
    site.Put(RoundedBox({560, 1, 440}, green, 0).At(0, -1.5f, 0)).castsShadow = false;
}

/// A row of building blocks along x that ends the field, facing +z.
void BlockWall(const Site& site, float length) {
    constexpr float size = 20;
    Shape row;
    // Blocks are laid from the -x end until the length is covered. A length that isn't a multiple
    // of 20 gets one more block, which sticks out at the +x end.
    for (int i = 0; size * static_cast<float>(i) < length; ++i) {
        const Color color = toyColors[i % std::size(toyColors)];
        const float height = i % 3 == 1 ? 20 : 13;
        const Outline2D motif = i % 2 == 0 ? StarOutline(4) : CircleOutline(3.4f, 10);
        // The row is set back by half its depth of 12, which puts the front faces on the site's
        // own line, z = 0.
        Shape block = RoundedBox({size - 0.3f, height, 12}, color, 0).Standing() +
                      Slab(motif, 0.8f, cream, 0).At(0, height / 2, 6);
        // The roof's colour is three places further on in a list of seven, so it never matches its
        // block.
        if (i % 4 == 2)
            block += Slab({{-9, 0}, {9, 0}, {0, 9}}, 11, toyColors[(i + 3) % std::size(toyColors)], 0).At(0, height, 0);
        row += block.At(size * (static_cast<float>(i) + 0.5f) - length / 2, 0, -6);
    }
    site.Put(row, polished);
    // One box at the height of the lower blocks stands in for the whole row.
    site.Block({length, 13, 12}, {0, 0, -6}).Get<Collider>()->navRole = NavRole::Obstacle;
}

/// The mound in the middle, which keeps the gates out of each other's sight.
void SwordInTheStone(const Site& site) {
    site.Solid(Lathe({{27, 0}, {21, 4.2f}, {13, 7}, {0, 7}}, grass, 20), {.pattern = Pattern::Knit, .patternSize = 14});
    // The stone reaches from 1 to 15 in height, so its foot is buried in the mound, which is 7
    // high.
    site.Solid(Ellipsoid({5.5f, 7, 7}, stone).Detail(0.5f).Lumpy(1, 4).Faceted().At(0, 8, 0)).Get<Collider>()->navRole =
        NavRole::Obstacle;
    const Shape sword = Slab({{-2.4f, 0}, {2.4f, 0}, {3, 22}, {-3, 22}}, 1.2f, silver, 0.5f) +
                        Capsule({-7, 22.5f, 0}, {7, 22.5f, 0}, 1.3f, gold) +
                        Ball(1.7f, rose).Glowing(0.7f).At(0, 22.5f, 0) +
                        Cylinder(1.1f, 7, plum).Striped(gold, 1).At(0, 27, 0) + Ball(2, gold).At(0, 31.5f, 0);
    // The blade points down from the hilt, and its blunt lower end at height 12 is hidden inside
    // the stone.
    site.Put(sword.Turned(0, 90, 5).At(0, 12, 0), {.gloss = 1});
}

/// Crosses the river along x: the high road between the castles.
void Viaduct(const Site& site, Color color) {
    // The deck is 60 long with its top at viaductHeight. Piers 4 wide, round x = 11 and 28, leave
    // a middle opening from -9 to 9 and one from 13 to 26 on each side.
    constexpr float half = 30, width = 13;
    const Color sandstone = Lerp(sand, color, 0.12f);
    site.Box({2 * half, 3, width}, {0, viaductHeight - 3, 0}, sandstone, masonry, 0);
    for (const float hand : {-1, 1}) {
        for (const float pier : {11.f, half - 2})
            site.Box({4, viaductHeight - 3, width}, {hand * pier, 0, 0}, sandstone, masonry, 0);
        // One bracket, drawn for a pier's -x face, serves all the openings: it is flipped for the
        // pier's other face, and scaling by hand mirrors the set to the other end.
        const Shape haunch = Slab({{0, 0}, {-5, 0}, {-2, -1.4f}, {0, -4.5f}}, width, sandstone, 0);
        site.Put((haunch.At(9, 0, 0) + haunch.At(26, 0, 0) + haunch.Flipped().At(13, 0, 0))
                     .At(0, viaductHeight - 3, 0)
                     .Scaled(hand, 1, 1),
                 masonry);
        // The flight starts 24 out from the deck's end and is 24 long, so it arrives exactly at
        // the deck. Changing one of these numbers means changing the other.
        Stairs(site.At({hand * (half + 24), 0, 0}, hand * -90), {width, viaductHeight, 24}, sandstone);
        Battlements(site.At({0, viaductHeight, hand * (width / 2 - 0.4f)}), 2 * half, color);
        site.Put(Pennant(15, color).At(hand * half, viaductHeight, width / 2));
    }
    Bunting(site, {-half, viaductHeight + 11, width / 2}, {half, viaductHeight + 11, width / 2});
}

void Pavilion(const Site& site, Color color) {
    const Shape tent = Lathe({{9, 0}, {8.4f, 9}, {10, 9}, {4, 14}, {0, 20}}, cream, 16).Wedged(color, 8);
    site.Put(tent + Slab({{-3.4f, 0}, {3.4f, 0}, {0, 8.5f}}, 1, plum, 0).At(0, 0, 8.6f) +
             Pennant(6, color).At(0, 19, 0));
    // A plain post of the tent's foot radius takes the place of the curved outline.
    site.Post(9, 15).Get<Collider>()->navRole = NavRole::Obstacle;
}

/// A shield to duck behind, facing +z.
void Mantlet(const Site& site, Color color) {
    // Only the board is a Box; the round boss and the props that slope back to z = -4 are added as
    // decoration.
    site.Box({11, 6, 1.6f}, {}, paleWood, boards, 0.5f);
    site.Put(
        (Cylinder(2.3f, 2, color).Wedged(cream, 2) + Ball(0.8f, gold).At(0, 1, 0)).Turned(90, 0, 0).At(0, 3.2f, 0) +
        Capsule({4, 4.6f, -0.8f}, {4, 0, -4}, 0.4f, wood).Mirrored());
}

void Catapult(const Site& site, Color color) {
    // One wheel is repeated 12 further along z, and the pair is mirrored with the frame below,
    // which makes four.
    const Shape wheel =
        Cylinder(3, 1.4f, color).Wedged(cream, 4).Turned(0, 0, 90).At(5.6f, 3, -6).Repeated(2, {0, 0, 12});
    const Shape frame = Capsule({4, 5, 4}, {4, 13, 1}, 0.8f, wood) + Capsule({4, 5, -3}, {4, 13, 1}, 0.8f, wood) +
                        Capsule({0, 13, 1}, {4, 13, 1}, 0.8f, wood);
    const Shape arm = Capsule({0, 5, 3}, {0, 15, -11}, 0.8f, paleWood) +
                      Dome(3, wood).Turned(180, 0, 0).At(0, 17.5f, -12) +
                      Ball(2.6f, white).Wedged(rose, 4).At(0, 18, -12);
    site.Put((wheel + frame).Mirrored() + arm + RoundedBox({10, 2.4f, 18}, paleWood, 0.5f).At(0, 4, 0), polished);
    // The block covers the bed and wheels up to 5.2, the top of the bed, and leaves out the arm.
    site.Block({12, 5.2f, 18});
}

/// All that lies outside the castle in one half. Here +z points at the enemy, and the castle's middle is the origin.
void Camp(const Site& site, Color color) {
    Pavilion(site.At({-88, 0, -22}, 70), color);
    Pavilion(site.At({92, 0, -30}, -70), gold);
    Catapult(site.At({78, 0, 14}, -12), color);
    Mantlet(site.At({-22, 0, 70}, 10), color);
    Mantlet(site.At({30, 0, 74}, -14), color);
    Mantlet(site.At({-48, 0, 92}, 20), color);
    Crate(site.At({-70, 0, 26}, 20), 6);
    Crate(site.At({-76, 0, 32}, 0), 9, wood);
    Crate(site.At({46, 0, 88}, 35), 6);
    Barrel(site.At({-98, 0, -6}));
    Barrel(site.At({52, 0, 91}));
    // The spot itself supplies the variety: its x is the turn and sets the colour, and its z the
    // height. The tree at z = 92 is 33.75 high, and those at z = -48 are 25.
    for (const Vec3 spot : {Vec3{-98, 0, 42}, {97, 0, 50}, {-74, 0, -48}, {70, 0, -48}, {-99, 0, 92}, {100, 0, -4}})
        LollipopTree(site.At(spot, spot.x), 28 + spot.z / 16, spot.x > 0 ? green : orange, red);
    for (const Vec3 spot : {Vec3{-58, 0, 58}, {98, 0, 84}, {64, 0, -22}}) Shrub(site.At(spot, spot.z), pine, yellow);
    for (const float hand : {-1, 1}) Lantern(site.At({hand * 12, 0, 58}), 10);
}

} // namespace

void BuildField(Scene& scene) {
    const Site quilt(scene);
    Quilt(quilt);
    Hills(quilt);
    SwordInTheStone(quilt);
    for (const float yaw : {0, 180}) {
        // Turning by 180 degrees rather than mirroring keeps left and right the same for both
        // teams. Blue's half is the one at yaw 0, which matches the castle at -castleDistance.
        const Site half = quilt.At({}, yaw);
        const Color color = yaw == 0 ? blue : red;
        Camp(half.At({-castleDistance, 0, 0}, 90), color);
        Viaduct(half.At({0, 0, viaductDistance}), yaw == 0 ? purple : teal);
        BlockWall(half.At({0, 0, -halfDepth}), 2 * halfWidth);
        // The extra 20 adds 10 at each end, to fill the corners behind the other walls.
        BlockWall(half.At({-halfWidth, 0, 0}, 90), 2 * halfDepth + 20);
    }
    Enclose(quilt,
            {{-halfWidth, -halfDepth}, {halfWidth, -halfDepth}, {halfWidth, halfDepth}, {-halfWidth, halfDepth}});
}

} // namespace tolvenar::castles
