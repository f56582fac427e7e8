/*
 * Builds the ship's body from a half outline: (x, z) points of the starboard side, joined end to
 * end, then either mirrored into slabs or walked stretch by stretch to raise walls and rails on
 * both sides. BuildHull makes one Site and hands it to Belly, Cabin and Forecastle, then adds the
 * wings, the main deck's rail and the outer bounds. They share the outline runs and the deck
 * heights, so moving one point moves floor, wall and rail together.
 */
#include "content/maps/ship/SantaShip.h"
#include "engine/physics/Collider.h"

namespace tolvenar::ship {
namespace {

using namespace palette;
using namespace props;

constexpr float wingTip = 78, wingHalf = 20, beam = 48;
const Material decking{.gloss = 0.3f, .pattern = Pattern::Planks, .patternSize = 22, .relief = 0.8f};

/// The starboard side (x, z), from stern to bow.
const Outline2D stern{{40, -110}, {beam, cabinFront}}, waist{{beam, -wingHalf}, {beam, wingHalf}, {46, 50}},
    bow{{40, forecastleBack}, {26, 104}, {0, 130}};

// Keeps the runs in the order given and drops no repeated points. Pass them from stern to bow,
// since neighbouring points become edges.
Outline2D Joined(std::initializer_list<Outline2D> runs) {
    Outline2D all;
    for (const Outline2D& run : runs) all.insert(all.end(), run.begin(), run.end());
    return all;
}

/// A level slab over an outline of (x, z) points, with its top at height `top`.
Shape Storey(const Outline2D& starboard, float top, float thickness, Color color) {
    // The slab is made upright and turned to lie flat. It is centred on its thickness, hence the
    // half: top 19 with thickness 1.5 spans 17.5 to 19.
    return Slab(SymmetricOutline(starboard), thickness, color, 0).Turned(90, 0, 0).At(0, top - thickness / 2, 0);
}

/// Runs `build` on a site in the middle of each stretch, on both sides of the ship, with z along it.
void AlongBothSides(const Site& ship, const Outline2D& run, float height, const auto& build) {
    // Both sides are walked from stern to bow, not mirrored, so local x points outboard on one
    // side and inboard on the other. What `build` makes must look right from either face.
    for (const float side : {-1, 1}) {
        for (std::size_t i = 0; i + 1 < run.size(); ++i) {
            const Vec3 from{side * run[i].x, height, run[i].y}, to{side * run[i + 1].x, height, run[i + 1].y};
            const Site site = ship.At(Lerp(from, to, 0.5f));
            site.Object().SetLocalRotation(Quat::LookRotation(to - from));
            build(site, Distance(from, to));
        }
    }
}

void Rail(const Site& site, float length) {
    // Posts stand about 4 apart, with the gap stretched to fill the length: the wing's outer edge,
    // 32 long, gets 8 of them from -14 to 14. The max keeps a stretch under 4 from dividing by
    // zero.
    const int posts = std::max(1, static_cast<int>(length / 4));
    const float gap = length / static_cast<float>(posts);
    const Shape baluster = Lathe({{0.4f, 0}, {0.7f, 1.2f}, {0.35f, 3.4f}}, cream, 5);
    // The gold post stands only at the far end, because the stretch before has set one at the near
    // corner.
    site.Put(baluster.At(0, 0, (gap - length) / 2).Repeated(posts, {0, 0, gap}) +
                 RoundedBox({1.6f, 0.9f, length + 0.8f}, red, 0).At(0, 3.7f, 0) +
                 RoundedBox({1.8f, 0.6f, length + 0.8f}, gold, 0).At(0, 0.2f, 0) +
                 Lathe({{0.9f, 0}, {0.9f, 4.4f}, {1.3f, 5.2f}, {0, 6.4f}}, gold, 6).At(0, 0, length / 2),
             polished);
}

/// A round window lit from within, facing along y.
Shape Porthole() { return (Cylinder(2.7f, 2.4f, gold, 0) + Cylinder(2, 2.7f, candle, 0).Glowing()).Detail(0.7f); }

/// A solid stretch of cabin wall standing on `base`: berry planks, darker low down, between a gold skirting, a gold
/// rail and a gold cornice, like the panelling of a captain's cabin.
void Panelling(const Site& site, Vec3 size, Vec3 base) {
    // The collision block and the drawn panel share size and base, so change them together.
    site.Block(size, base);
    const auto trim = [&](float height, float thickness, Color color) {
        return RoundedBox({size.x + 0.5f, thickness, size.z + 0.5f}, color, 0.3f).At(0, height, 0);
    };
    site.Put((RoundedBox(size, berry, 0).Diced(3).Faded(berry * 0.72f, size.y / 2, -size.y / 2) +
              trim(-size.y / 2 + 0.7f, 1.4f, gold) + trim(size.y * 0.12f, 0.9f, gold) +
              trim(size.y / 2 - 0.5f, 1, gold))
                 .At(base + Vec3::up * (size.y / 2)),
             decking);
}

void CabinWall(const Site& site, float length) {
    Panelling(site, {2, quarterdeck - 1, length + 1}, {});
    // One window for each full 13 of length, centred: the side wall, about 52.6 long, gets 4, at
    // -19.5, -6.5, 6.5 and 19.5.
    const int windows = static_cast<int>(length / 13);
    site.Put(
        Porthole().Turned(0, 0, 90).At(0, 10, -6.5f * static_cast<float>(windows - 1)).Repeated(windows, {0, 0, 13}),
        polished);
}

void Belly(const Site& ship) {
    const Outline2D starboard = Joined({stern, waist, bow});
    // Narrows the hull by the square of the depth. At the bottom, y = -33, depth is about 0.75,
    // which leaves a quarter of the width. The 38 must stay larger than the hull is deep, or x
    // would change sign and the sides would cross.
    const auto round = [](Vec3 p) {
        const float depth = p.y * p.y / (38 * 38);
        return Vec3{p.x * (1 - depth), p.y, p.z * (1 - 0.35f * depth)};
    };
    ship.Put(Storey(starboard, -1, 32, red).Diced(12).Banded(gold, -4, -2.5f).Banded(cream, -13, -9).Warped(round),
             decking);
    ship.Solid(Storey(starboard, 0, 1, paleWood), decking);
    // A plain box under deck and wings, with its top at -0.5, just below what is walked on. It
    // reaches past the ship's outline, so navigation has to ignore it.
    ship.Block({2 * wingTip, 10, 240}, {0, -10.5f, 10}).Get<Collider>()->navRole = NavRole::Ignored;

    // It is a sleigh at heart.
    const Shape runner =
        Tube({{30, -40, -115}, {30, -44, -60}, {30, -44, 60}, {30, -36, 112}, {30, -18, 126}, {30, -16, 110}}, 2.2f,
             gold) +
        Capsule({18, -26, -50}, {30, -44, -50}, 1.6f, gold).Repeated(3, {0, 0, 48});
    const Shape feather = Ellipsoid({22, 0.9f, 5}, white).Faded(ice, 0, 22, Vec3::right).Detail(0.5f).At(20, 0, 0);
    Shape wing;
    // Five feathers fan out, smaller and further astern each time: the first is full size at -8
    // degrees, the last 0.6 of that at 40.
    for (const float place : {0, 1, 2, 3, 4})
        wing += feather.Scaled(1 - 0.1f * place)
                    .Turned(0, 12 * place - 8, 8)
                    .At(wingTip - 4, -2 - 0.2f * place, 15 - 7.5f * place);
    ship.Put((runner.Detail(0.5f) + wing).Mirrored() +
                 Tube({{0, 6, 124}, {0, 13, 146}, {0, 19, 162}}, {2.2f, 1.6f, 0.9f}, white).Swirled(red, 3) +
                 Slab(StarOutline(5), 1.6f, yellow).Glowing().At(0, 22, 164),
             polished);
}

void Cabin(const Site& ship) {
    // The extra point at x = 0 adds the back wall, of which each side builds its half. The run
    // stops at the cabin front, which is pieced together below.
    const Outline2D walls = Joined({{{0, stern[0].y}}, stern});
    ship.Solid(Storey(stern, quarterdeck, 1.5f, paleWood), decking);
    AlongBothSides(ship, walls, 0, CabinWall);
    AlongBothSides(ship, walls, quarterdeck, Rail);
    for (const float side : {-1, 1}) {
        // Beside the door, a hatch that only a Bixel fits through.
        const Site front = ship.At({side * 22, 0, cabinFront - 1});
        // The lintel hangs from 6 to 18. With the site at x = 22 the two full panels cover 11 to
        // 19 and 25 to 48, which leaves a hatch 6 wide and, between the two sides, a door 22 wide.
        Panelling(front, {6, quarterdeck - 7, 2}, {0, 6, 0});
        Panelling(front, {8, quarterdeck - 1, 2}, {side * -7, 0, 0});
        Panelling(front, {23, quarterdeck - 1, 2}, {side * 14.5f, 0, 0});
        front.Put(RoundedBox({7.5f, 1, 2.6f}, gold, 0).At(0, 6.3f, 0) +
                      Porthole().Turned(90, 0, 0).At(side * 17, 10, 0) +
                      Cylinder(1.2f, quarterdeck - 1, white).Swirled(red, 2).Standing().At(side * -11, 0, 0.6f) +
                      (Torus(2.6f, 0.9f, pine).Lumpy(0.3f, 1).Turned(90, 0, 0) + RibbonBow(1.6f, red).At(0, -3.2f, 1))
                          .At(0, 12.5f, 1.5f),
                  polished);
        // Set 28 ahead of the cabin front and turned about, so that stairs 28 deep end at the
        // quarterdeck's edge. Both numbers must agree.
        Stairs(ship.At({side * 40, 0, cabinFront + 28}, 180), {14, quarterdeck, 28}, wood);
        ship.Lamp({side * 20, 13, -84}, candle, 48, 0.7f);
        Lantern(ship.At({side * 36, quarterdeck, -106}), 9);
    }
    ship.Put(RoundedBox({2 * beam, 1.6f, 3}, gold, 0).At(0, quarterdeck - 1, cabinFront - 1.2f), polished);
    ship.FairyLights({-32, quarterdeck - 1, cabinFront + 0.8f}, {32, quarterdeck - 1, cabinFront + 0.8f}, 1);
    ship.FairyLights({-44, quarterdeck - 3, cabinFront - 2.5f}, {44, quarterdeck - 3, cabinFront - 2.5f}, 2);
    ship.Put(RoundedBox({20, 0.2f, 40}, pine, 0).At(0, 0, -80),
             {.pattern = Pattern::Plaid, .patternSize = 10, .patternColor = gold});
}

void Forecastle(const Site& ship) {
    ship.Solid(Storey(bow, forecastle - 1, forecastle - 1, berry), decking);
    ship.Solid(Storey(bow, forecastle, 1, paleWood), decking);
    // The run leaves out the after edge, so the stairs arrive through an open front.
    AlongBothSides(ship, bow, forecastle, Rail);
    ship.Put(RoundedBox({80, 1.2f, 1}, gold, 0).At(0, forecastle - 0.7f, forecastleBack) +
                 Slab(StarOutline(3.4f), 1, yellow).Glowing(0.6f).At(-11, 4.6f, forecastleBack).Repeated(3, {11, 0, 0}),
             polished);
    for (const float side : {-1, 1}) {
        Stairs(ship.At({side * 27, 0, forecastleBack - 17}), {14, forecastle, 17}, wood);
        Lantern(ship.At({side * 24, forecastle, 102}), 8);
    }
}

} // namespace

void BuildHull(Scene& scene) {
    const Site ship(scene);
    Belly(ship);
    Cabin(ship);
    Forecastle(ship);

    // Starts and ends on the waist's own points, so the wing meets the deck edge to edge and can
    // replace the waist in the outlines below.
    const Outline2D wing{waist[0], {wingTip, 4 - wingHalf}, {wingTip, wingHalf - 4}, waist[1]};
    for (const float side : {-1, 1}) {
        const Shape slab = Slab(wing, 4, green, 0).Turned(90, 0, 0).At(0, -2, 0).Scaled(side, 1, 1);
        ship.Solid(slab, decking);
        for (const float end : {-1, 1}) Lantern(ship.At({side * (beam + 1), 0, end * (wingHalf + 0.5f)}), 10);
    }
    // Goes round the wing instead of along the waist, so that no rail bars the way onto it.
    AlongBothSides(ship, Joined({{stern[1]}, wing, {waist[2], bow[0]}}), 0, Rail);
    // Takes only waist[2], because the wing already brings the first two points.
    Enclose(ship, SymmetricOutline(Joined({stern, wing, {waist[2]}, bow})));
}

} // namespace tolvenar::ship
