/*
 * Builds the fixed scenery of a sandy island: terrain, sea, cliffs, a skull-shaped cave, plants
 * and a pool. BuildIsland lays the ground first and then gives the helpers sites on it, in whose
 * local coordinates several of them work. GroundHeight ties the parts together: the terrain, the
 * water's tint by depth and OnGround read it, so plants follow the surface when the coast is
 * reshaped. Scattered details draw from generators with fixed seeds, so one more draw in a loop
 * shifts those after it.
 */
#include "content/maps/Props.h"
#include "content/maps/cove/BixelCove.h"
#include "engine/physics/Collider.h"

namespace tolvenar::cove {
namespace {

using namespace palette;
using namespace props;

constexpr Color sandstone = Color::Hex(0xc4906c), bone = Color::Hex(0xeadcc6), ocean = Color::Hex(0x1f86c9),
                shallows = Color::Hex(0x52e0d2);
// GroundHeight finishes its hollow 66 from this point, while the inland term of Turf crosses 0 at
// 78, so a beach is left between the water and the lawn.
constexpr Vec3 lagoon{0, 0, -102};

Color GroundColor(Vec3 at) {
    if (at.y < 0) return Lerp(Lerp(sand, shallows, 0.5f), ocean, InverseLerp(lagoonBed, seaBed, at.y));
    return Lerp(biscuit, sand, InverseLerp(-1, 1.6f, at.y)) * (0.94f + 0.08f * Noise(at / 12));
}

/// Above 0 where grass grows: inland, in patches, and off the trodden middle.
float Turf(Vec3 at) {
    // The smallest term decides, and 0.3 caps it. Far from the edges grass needs a Noise above
    // about 0.29, since 0.3 + (0.29 - 0.62) * 0.9 is just over 0. On the line x = 0 the term is
    // -0.3, and Noise must pass about 0.95.
    const float inland = std::min(112 - at.Length(), Distance(at, lagoon) - 78);
    return std::min({inland / 40, Distance(at, crossMark) / 40 - 0.6f, std::abs(at.x) / 30 - 0.3f, 0.3f}) +
           (Noise(at / 22) - 0.62f) * 0.9f;
}

/// Above 0 in the sunnier patches of the grass, so that a lawn has two greens.
float SunnyTurf(Vec3 at) { return std::min(Turf(at), (Noise(at / 8 + Vec3{7, 0, 3}) - 0.46f) * 2); }

void Ground(const Site& island) {
    // Both terrain pieces are cut from this one shape at deepWater, so they meet without a seam.
    const Shape ground =
        HeightField({2 * seaRadius + 20, 2 * seaRadius + 20}, 6, GroundHeight, sand).Painted(GroundColor);
    island.Terrain(ground.Cut(deepWater, land + 1).Dipped(grass, Turf).Dipped(Lerp(grass, lime, 0.6f), SunnyTurf),
                   rough);
    // The deep part is a piece of its own so that it alone can be marked as an obstacle for
    // navigation.
    island.Terrain(ground.Cut(seaBed - 1, deepWater), rough).Get<Collider>()->navRole = NavRole::Obstacle;

    const auto level = [](float, float) { return 0.f; };
    const Material waves{.gloss = 0.8f, .pattern = Pattern::Water, .patternSize = 46, .patternColor = white};
    Material clear = waves;
    clear.blend = Blend::Transparent;
    // Tint and opacity follow the depth of the ground below. Over the deepest water alpha climbs
    // from 0.8 to 1 between 165 and 195 from the centre, which hides the change to the opaque far
    // sea.
    const Shape near = HeightField({2 * seaRadius + 20, 2 * seaRadius + 20}, 10, level, ocean).Painted([](Vec3 at) {
        const float depth = InverseLerp(0, seaBed, GroundHeight(at.x, at.z));
        return Lerp(shallows.WithAlpha(0.4f), ocean.WithAlpha(Lerp(0.8f, 1, InverseLerp(165, 195, at.Length()))),
                    depth);
    });
    island.Put(near, clear).castsShadow = false;
    // Lies 0.2 below the near sheet, whose square corners reach out over this ring, so that the
    // two surfaces do not flicker.
    island.Put(Lathe({{1400, -0.2f}, {500, -0.2f}, {seaRadius, -0.2f}}, ocean, 32), waves).castsShadow = false;
    island.Put(ground.Cut(-0.05f, 0.35f).Colored(white).At(0, 0.08f, 0)).castsShadow = false; // the surf
}

/// Buoys along the edge of the map, and far islands beyond it.
void Horizon(const Site& island) {
    const Shape buoy = Lathe({{1.8f, -0.5f}, {2, 1}, {0.5f, 4}, {0, 4.2f}}, red, 7).Banded(white, 1.4f, 2.6f);
    island.Put(buoy.At(0, 0, seaRadius).Around(40));
    Rng rng(5);
    for (const float yaw : {20, 75, 130, 215, 262, 320}) {
        const Shape isle = Lathe({{1.2f, 0}, {0.8f, 0.15f}, {0.5f, 0.7f}, {0.2f, 1}, {0, 1}}, sandstone, 9)
                               .Lumpy(0.15f, 0.4f)
                               .Faceted()
                               .Banded(green, 0.4f, 2)
                               .Scaled(rng.Range(50.f, 90.f), rng.Range(35.f, 80.f), 55);
        // Sunk by 5, so that the lumpy foot stays under water.
        island.At(Quat::Yaw(yaw) * Vec3{0, -5, rng.Range(430.f, 620.f)}, yaw).Put(isle).castsShadow = false;
    }
}

/// Its mouth is a cave. The teeth leave a gap for a Santa, and the back has a way out for Bixels only.
void SkullRock(const Site& site) {
    // The outline counts from the site's ground and skullTop from height 0, hence the subtraction.
    // The last two points make a flat top of radius 13 to walk on.
    const float top = skullTop.y - land;
    const Outline2D cranium{{0, 17}, {21, 17}, {26, 22}, {27, 28}, {24, 34}, {17, top - 0.6f}, {13, top}, {0, top}};
    site.Solid(Lathe(cranium, bone, 16).Faceted().Banded(grass, top - 1.6f, top + 1).At(0, 0, -4), rough);
    for (const float side : {-1, 1}) {
        site.At({side * 18, 0, -2}).Solid(RoundedBox({10, 20, 30}, bone, 3).Faceted().At(0, 8.5f, 0), rough);
        // The inner edges of this pair lie at x = 10 - 7.5 = 2.5 on either side, a gap 5 wide. The
        // box after the loop, 6 wide, closes it from above.
        site.Box({15, 18, 6}, {side * 10, 0, -19}, bone * 0.9f, rough, 1);
        // Inner edges at 8.5 on either side leave 17 for the way in.
        site.Box({4, 5, 3}, {side * 10.5f, -0.5f, 15}, white, {}, 1);
    }
    site.Box({6, 12, 6}, {0, 6, -19}, bone * 0.9f, rough, 0);

    const Shape socket = Ellipsoid({6.2f, 5.4f, 2.6f}, ink) + Ball(1.3f, flame).Glowing().At(-0.8f, -0.5f, 2.2f);
    const Shape brow = Capsule({-6, 4.4f, 1}, {6, 6.6f, 0}, 1.6f, bone);
    const Shape nose = Slab(HeartOutline(3), 3, ink).Turned(0, 0, 180).At(0, 21.8f, 21);
    const Shape teeth = RoundedBox({4, 4.6f, 2.4f}, white, 0.9f).At(-11, 17.6f, 17).Repeated(6, {4.4f, 0, 0});
    // The order matters: pushed out by 25, an eye swings round the axis by 23 degrees, moves back
    // by 4 like the cranium, and is then mirrored. The gold band runs along x and covers the fifth
    // tooth, centred at -11 + 4 * 4.4 = 6.6.
    site.Put((socket + brow).At(0, 27.5f, 25).Turned(0, 23, 0).At(0, 0, -4).Mirrored() + nose +
             teeth.Banded(gold, 4.5f, 8.8f, Vec3::right));

    const Shape heap = Dome(5, gold).Scaled(1, 0.55f, 1).Lumpy(0.5f, 2).Glowing(0.3f);
    site.Put(heap.At(9, 0, -12).Mirrored(), {.gloss = 0.9f, .pattern = Pattern::Shingles, .patternSize = 3});
    site.Lamp({0, 8, -6}, flame, 30, 1);
}

void Cliffs(const Site& island) {
    // The y of top is the height of the rock and its x doubles as the yaw, so that neighbours do
    // not look alike.
    const auto crag = [&](Vec3 top, float radius) {
        Crag(island.At(top.Flat(), top.x), radius, top.y, sandstone, grass);
    };
    crag(westCliff, 24);
    crag(eastCliff, 23);
    // These five overlap in two flights of steps, 8.5 to 14 and, read backwards, 9 to 15 to 21.5.
    // No rise exceeds 6.5.
    crag({-70, 8.5f, 94}, 13);
    crag({-52, 14, 96}, 11);
    crag({82, 21.5f, 82}, 12);
    crag({76, 15, 98}, 11);
    crag({60, 9, 104}, 10);
    crag(lighthouseRock, 20);
    crag(seaStack, 14);

    island.Plank({-62, land - 0.3f, 10}, westCliff + Vec3{-3, 0, -22}, 12, wood, boards);
    RopeBridge(island, westCliff + Vec3{6, 0, 10}, skullTop + Vec3{-22, -3.3f, 0});
    RopeBridge(island, eastCliff + Vec3{-14, 0, 4}, skullTop + Vec3{22, -3.3f, 0});
    RopeBridge(island, {84, land - 0.2f, -46}, lighthouseRock + Vec3{-18, 0, 6.5f}, 12);
    Palm(island.At(westCliff + Vec3{-14, 0, 6}, 250), 22);
    Palm(island.At(eastCliff + Vec3{4, 0, 15}, 20), 20);
    Palm(island.At(seaStack + Vec3{-8, 0, 2}, 230), 18);
}

void Fern(const Site& site, Color flower) {
    const Shape frond = Lathe({{0, 0}, {1, 3}, {0, 6}}, green, 4).Scaled(1, 1, 0.25f).Bent(9).Faded(lime, 0, 6);
    site.Put(frond.Turned(22, 0, 0).Around(6) + Lathe({{0, 1}, {0.9f, 3.6f}, {0, 3.3f}}, flower, 5));
}

void Growth(const Site& island) {
    Rng rng(11);
    constexpr Vec2 palms[] = {{-30, 6},  {26, 8},   {-46, -40}, {44, -40}, {-100, -2}, {-112, 20}, {-104, 66},
                              {104, 34}, {112, 4},  {78, -66},  {66, -84}, {-72, -80}, {-14, 114}, {14, 118},
                              {104, 72}, {-36, 44}, {34, 46},   {20, -30}, {-84, -62}};
    for (const Vec2 at : palms) {
        Palm(OnGround(island, at.x, at.y, rng.Range(0.f, 360.f)), rng.Range(22.f, 30.f));
        for (const Color flower : {rose, yellow}) {
            // Normalizing puts each fern exactly 5 from the trunk, in a random direction.
            const Vec2 near = at + rng.InsideUnitCircle().Normalized() * 5;
            Fern(OnGround(island, near.x, near.y, near.x * 30), flower);
        }
    }
    constexpr Vec2 rocks[] = {{-52, -14}, {22, 24},   {-128, 46}, {122, 48},  {-66, -108}, {62, -118},
                              {-30, 132}, {140, -20}, {-140, -6}, {90, -100}, {70, 124},   {-100, 100}};
    for (const Vec2 at : rocks)
        Rock(OnGround(island, at.x, at.y, at.x * 7), {rng.Range(6.f, 10.f), rng.Range(5.f, 6.f), 6}, stone, bone);
    for (float yaw = 0; yaw < 360; yaw += 11) {
        const Vec3 at = Quat::Yaw(yaw) * Vec3{0, 0, rng.Range(108.f, 128.f)};
        OnGround(island, at.x, at.z, yaw * 5)
            .Put(Slab(StarOutline(1.7f, 5, 0.42f), 0.7f, rng.Chance(0.5f) ? coral : rose, 0).Turned(90, 0, 0));
    }
}

void MermaidPool(const Site& site) {
    site.Put(Disc(11, shallows).At(0, 0.2f, 0), {.gloss = 1, .pattern = Pattern::Water, .patternSize = 16});
    site.Put(Ellipsoid({2.6f, 1, 1.6f}, stone).Detail(0.5f).At(0, 0, 11.5f).Around(14));
    Shape shell;
    // Nine ribs. Each is faded before it is turned about its foot, so the white follows the rib to
    // its tip.
    for (float angle = -72; angle <= 72; angle += 18)
        shell += Ellipsoid({2.5f, 9, 1.4f}, pink).Detail(0.6f).At(0, 8, 0).Faded(white, 6, 18).Turned(0, 0, angle);
    site.At({0, 0, -14}).Solid(shell.Glowing(0.3f), polished);
    const Shape coralBranch = Tube({{0, 0, 0}, {0, 3, 1.4f}, {0, 6, 1.8f}}, {0.8f, 0.6f, 0.5f}, coral).Detail(0.4f);
    site.Put(coralBranch.Around(4).At(13, 0, -8).Mirrored());
}

} // namespace

// Land gives way to the sea bed between 120 and 162, and is halfway down at 141 where Noise is
// 0.5. A Noise of 0.25 takes 4 off the distance, which moves the beach 4 further out.
float GroundHeight(float x, float z) {
    const Vec3 at{x, 0, z};
    const float coast = at.Length() + 16 * (Noise(at / 45) - 0.5f);
    const float shore = Lerp(land, seaBed, SmoothStep(InverseLerp(120, 162, coast)));
    // The lower of the two heights wins, so the lagoon opens into the sea with no ridge between
    // them.
    return std::min(shore, Lerp(lagoonBed, land, SmoothStep(InverseLerp(44, 66, Distance(at, lagoon)))));
}

Site OnGround(const Site& island, float x, float z, float yaw) { return island.At({x, GroundHeight(x, z), z}, yaw); }

void BuildIsland(Scene& scene) {
    const Site island(scene);
    Ground(island);
    Horizon(island);
    SkullRock(island.At(skull, 180));
    Cliffs(island);
    Growth(island);
    MermaidPool(island.At(mermaidPool, 110));
    // One bar is 0.04 thicker, so that their tops do not share a plane where they cross.
    island.At(crossMark, 45).Put(RoundedBox({16, 0.3f, 3}, red, 0) + RoundedBox({3, 0.34f, 16}, red, 0), rough);
}

} // namespace tolvenar::cove
