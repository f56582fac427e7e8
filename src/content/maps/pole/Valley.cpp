/*
 * Builds the land of the pole map: terrain, the ring of peaks and firs, the lake, the glacier, the
 * chutes and two snow forts. GroundHeight is the single source for the shape of the land: the
 * terrain is sampled from it and OnGround sets trees, rocks and the hill's lantern by it, so they
 * follow when it changes. The lake, glacier, chutes and forts are placed at fixed heights and do
 * not follow.
 */
#include "content/maps/Props.h"
#include "content/maps/pole/NorthPole.h"
#include "engine/physics/Collider.h"
#include "game/Layers.h"

namespace tolvenar::pole {
namespace {

using namespace palette;
using namespace props;

constexpr Color blueIce = Color::Hex(0x8fd4f5), slate = Color::Hex(0x6f7aa8);
constexpr Vec3 hill{116, 0, 108};

// The y of the point passed in is replaced, so callers may leave it 0.
Site OnGround(const Site& valley, Vec3 at, float yaw = 0) { return valley.At(at.WithY(GroundHeight(at.x, at.z)), yaw); }

void Mountains(const Site& valley) {
    Rng rng(3);
    for (float yaw = 0; yaw < 360; yaw += 20) {
        const float height = rng.Range(85.f, 150.f), radius = rng.Range(62.f, 80.f);
        // The peak is modelled with height and radius 1 and scaled afterwards, so the snow line,
        // set by 0.3 plus noise, keeps its share of the height whatever the size.
        const Shape peak = Lathe({{1, 0}, {0.66f, 0.3f}, {0.45f, 0.55f}, {0.2f, 0.82f}, {0, 1}}, slate, 9)
                               .Lumpy(0.09f, 0.3f)
                               .Faceted()
                               .Dipped(snow, [](Vec3 p) { return p.y - 0.3f - 0.4f * Noise(p * 5); });
        valley.At(Quat::Yaw(yaw) * Vec3{0, 8, rng.Range(262.f, 290.f)}, yaw * 7)
            .Put(peak.Scaled(radius, height, radius))
            .castsShadow = false;
    }
}

void Woods(const Site& valley) {
    Rng rng(7);
    for (float yaw = 0; yaw < 360; yaw += 4.5f)
        Fir(OnGround(valley, Quat::Yaw(yaw) * Vec3{0, 0, rng.Range(valleyRadius + 1, valleyRadius + 30)}, yaw * 3),
            rng.Range(28.f, 46.f));
    constexpr Vec2 firs[] = {{-46, -28},  {-156, -48}, {-142, -84}, {52, -24},  {148, -52},  {136, -76},
                             {156, 52},   {142, 100},  {92, 140},   {128, 124}, {-18, -152}, {26, -156},
                             {-56, -150}, {-166, -4},  {76, 104},   {-38, 160}, {40, 162},   {164, -22}};
    for (const Vec2 at : firs) Fir(OnGround(valley, {at.x, 0, at.y}, at.x), rng.Range(26.f, 38.f));
    constexpr Vec2 rocks[] = {{-38, 2}, {-140, -32}, {24, -40}, {66, -94}, {140, 70}, {-82, -74}, {4, -146}, {-58, 36}};
    for (const Vec2 at : rocks)
        Rock(OnGround(valley, {at.x, 0, at.y}, at.y * 9), {rng.Range(5.f, 8.f), 5.5f, 5}, slate, snow);
}

void Crystals(const Site& site, float height) {
    // Modelled one unit high, with the root at -0.1 so the shards start in the ground. The post
    // and lamp are shares of height: for 15, the post is 3.6 in radius and 12 high, and the lamp
    // hangs at 9.
    const Shape shard = Lathe({{0.16f, -0.1f}, {0.2f, 0.7f}, {0, 1}}, sky, 5).Faceted().Faded(white, 0, 1.2f);
    const Shape cluster = shard + shard.Scaled(0.6f).Turned(28, 0, 0).At(0, 0, 0.12f).Around(4);
    site.Put(cluster.Scaled(height).Glowing(0.45f), polished);
    site.Post(height * 0.24f, height * 0.8f);
    site.Lamp({0, height * 0.6f, 0}, sky, height * 2.4f, 0.5f);
}

void Hole(const Site& site, float radius) {
    site.Put(Disc(radius, navy).At(0, 0.08f, 0),
             {.gloss = 1, .pattern = Pattern::Water, .patternSize = 14, .patternColor = sky});
    site.Put(Torus(radius, 0.8f, snow).Lumpy(0.5f, 3).Scaled(1, 0.6f, 1));
}

void Lake(const Site& valley) {
    const Site site = valley.At(lake);
    // A disc 2 thick centred at -0.7 has its top at 0.3, the height that the fishing hole, the
    // pool and the lake penguins use; they must change together.
    const Shape sheet = Cylinder(lakeRadius, 2, blueIce, 0).At(0, -0.7f, 0);
    site.Solid(sheet, frozen).SetLayer(layers::Ice);
    site.Put(Torus(lakeRadius, 2.2f, snow).Lumpy(1.2f, 9).Scaled(1, 0.3f, 1), powder);
    Hole(valley.At(fishingHole), 5);
    Hole(valley.At(narwhalPool), 10);
    Crystals(site.At({22, 0, -14}), 15);
    Crystals(site.At({-26, 0, -6}, 40), 11);
    Crystals(site.At({24, 0, 24}, 20), 9);
}

/// Three crags under one roof, with the cave between them.
void Glacier(const Site& valley) {
    constexpr Vec3 left{-131, 0, 91}, right{-77, 0, 137}, back{-122, 0, 132};
    // The tops that meet here step down by 0.1 so that they do not share a plane: this crag at 26,
    // the right one at 25.9 and the roof at 25.8.
    Crag(valley.At(left), 21, glacierHeight, blueIce, snow);
    Crag(valley.At(right, 10), 19, glacierHeight - 0.1f, blueIce, snow);
    Crag(valley.At(back, 20), 20, glacierHeight + 6, blueIce, snow);

    const Site cave = valley.At(yetiCave, 138);
    cave.Box({46, 5, 30}, {0, glacierHeight - 5.2f, -3}, snow, powder, 2);
    Shape icicles;
    for (float x = -15; x <= 15; x += 2.5f)
        icicles += Lathe({{0, -2 - 4 * Noise({x, 0, 0})}, {0.9f, 0}}, ice, 5).At(x, glacierHeight - 4.5f, 10.5f);
    cave.Put(icicles.Glowing(0.3f), polished);
    Crystals(cave.At({-11, 0, -9}), 10);
    Crystals(cave.At({11, 0, -9}, 30), 12);

    // The way up for those who cannot bounce.
    Crag(valley.At({-58, 0, 148}), 11, 20.5f, blueIce, snow);
    // With the left crag, these four make a stair of 5, 10, 15.5, 21 and 26, so no rise is over
    // 5.5.
    Crag(valley.At({-160, 0, 77}), 9, 15.5f, blueIce, snow);
    Crag(valley.At({-154, 0, 90}), 8, 21, blueIce, snow);
    Crag(valley.At({-165, 0, 64}), 8, 10, blueIce, snow);
    Crag(valley.At({-170, 0, 54}), 7, 5, blueIce, snow);
}

void IceChute(const Site& valley, const Chute& chute) {
    constexpr float width = 11;
    valley.Plank(chute.top, chute.end, width, blueIce, frozen).SetLayer(layers::Ice);
    const Vec3 side = Cross(Vec3::up, chute.end - chute.top).Normalized() * (width / 2);
    for (const Vec3 edge : {side, -side}) {
        valley.Solid(Capsule(chute.top + edge, chute.end + edge, 0.9f, white).Detail(0.6f).Striped(red, 1.2f),
                     polished);
        for (const float way : {0.25f, 0.55f}) {
            // The pillars run from height 0 up to the rail: on the first chute they are 19.55 and
            // about 11.8 tall.
            const Vec3 at = Lerp(chute.top, chute.end, way) + edge;
            valley.At(at.Flat()).Solid(Lathe({{1.2f, 0}, {0.8f, at.y}}, ice, 6), polished);
        }
    }
}

/// A wall of snow bricks with a gate that only a Bixel fits through.
void SnowFort(const Site& site, Color flag) {
    const Material bricks{.pattern = Pattern::Bricks, .patternSize = 7, .patternColor = blueIce};
    for (const float side : {-1, 1}) {
        // Centred 8 out and 11 wide, each wall starts 2.5 from the middle, which leaves a gate 5
        // wide below the lintel at 5.4.
        site.Box({11, 5.5f, 3.5f}, {side * 8, 0, 0}, snow, bricks, 0.7f);
        site.At({side * 16.5f, 0, -4}, side * 55).Box({11, 3.5f, 3.5f}, {}, snow, bricks, 0.7f);
    }
    site.Box({12, 2.5f, 4}, {0, 5.4f, 0}, snow, bricks, 0.7f);
    site.Put(Cylinder(0.25f, 9, wood).At(0, 12, 0) + Slab({{0, 0}, {6, 1.6f}, {0, 3.2f}}, 0.2f, flag, 0).At(0, 13, 0));
}

} // namespace

float GroundHeight(float x, float z) {
    const Vec3 at{x, 0, z};
    // The rim is 0 up to 168 from the centre and full at 232.
    const float rim = SmoothStep(InverseLerp(valleyRadius - 14, valleyRadius + 50, at.Length()));
    // The limits are reversed so that nearness raises the mound: the full 20 within 14 of the
    // hill, half of it at 37, nothing from 60 on.
    const float mound = SmoothStep(InverseLerp(60, 14, Distance(at, hill)));
    // The greater of the two, not the sum, so slopes that overlap do not pile up.
    return std::max(rim * (22 + 22 * Noise(at / 40)), mound * 20);
}

void BuildValley(Scene& scene) {
    const Site valley(scene);
    valley.Terrain(HeightField({490, 490}, 7, GroundHeight, snow).Mottled(Lerp(snow, ice, 0.8f), 30), powder);
    Mountains(valley);
    Woods(valley);
    Lake(valley);
    Glacier(valley);
    for (const Chute& chute : chutes) IceChute(valley, chute);
    SnowFort(valley.At({-8, 0, -58}, 170), blue);
    SnowFort(valley.At({22, 0, -70}, -30), red);
    Lantern(OnGround(valley, hill));
}

} // namespace tolvenar::pole
