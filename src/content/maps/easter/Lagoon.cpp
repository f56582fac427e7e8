/*
 * Builds the water, the islands and the ways between them. BuildLagoon lays the sea, the horizon
 * and the middle island, then makes one half of the map twice, the second time turned by 180
 * degrees, and encloses it all at the radius where the buoys float. Island and Bridge must be
 * given the same radius for a shore, or a bridge would end short of land or run too far inland.
 * What is drawn and what collides are often separate shapes.
 */
#include "content/maps/easter/EasterLand.h"
#include "engine/physics/Collider.h"
#include "game/Layers.h"

namespace tolvenar::easter {
namespace {

using namespace palette;
using namespace props;

constexpr float middleRadius = 52, basketRadius = 36, poleRadius = 40, groveRadius = 27;
constexpr Color petalColors[] = {white, pink, yellow, lilac, coral};
const Material lawn{.pattern = Pattern::Grass, .patternSize = 18};

void Flowers(const Site& site, float radius) {
    // Seeded by the radius, so islands of one size share a pattern of flowers. A radius of 27
    // gives 17 of them, between 62 and 93 percent of the way out, which leaves the middle free.
    Rng rng(static_cast<unsigned>(radius));
    Shape flowers;
    for (int i = 0; static_cast<float>(i) < radius * 0.6f; ++i) {
        const Shape daisy = Daisy(rng.Range(1.4f, 2.8f), petalColors[i % std::size(petalColors)]);
        flowers += daisy.At(0, 0, radius * rng.Range(0.62f, 0.93f)).Turned(0, rng.Range(0.f, 360.f), 0);
    }
    site.Put(flowers).castsShadow = false;
}

/// A humped bridge between the shores of two islands, wide enough for a Santa.
void Bridge(const Site& lagoon, Vec3 from, float fromRadius, Vec3 to, float toRadius, Color color) {
    constexpr float width = 14, hump = 3, overlap = 3;
    // From the middle to the west isle, the start is 52 - 3 = 49 out and the length is 69 - 36 + 3
    // = 36. Each end thus lies 3 inside its shore, and the three spans are 12 long.
    const Vec3 way = Direction(from, to), start = from + way * (fromRadius - overlap);
    const float length = Distance(start, to) - toRadius + overlap;
    const Site site = lagoon.At(start);
    // From here on, +z runs along the bridge and x across it.
    site.Object().SetLocalRotation(Quat::LookRotation(way));
    const Vec3 deck[] = {{0, 0, 0}, {0, hump, length / 3}, {0, hump, 2 * length / 3}, {0, 0, length}};
    Shape rail;
    for (int i = 0; i < 4; ++i) {
        rail += (Lathe({{0.6f, -7}, {0.6f, 3}, {1, 3.7f}, {0, 4.8f}}, white, 6)).At(deck[i]);
        // Four posts but three spans: past this point deck[i + 1] would run off the array.
        if (i == 3) break;
        site.Plank(deck[i], deck[i + 1], width, paleWood, boards);
        rail += Capsule(deck[i], deck[i + 1], 0.4f, color).Detail(0.5f).At(0, 2.6f, 0);
        for (const float side : {-1, 1}) {
            SceneObject& kerb = site.Block({0.8f, 3, length / 3});
            kerb.SetLocalPose({Lerp(deck[i], deck[i + 1], 0.5f) + Vec3{side * width / 2, 1.5f, 0},
                               Quat::LookRotation(deck[i + 1] - deck[i])});
            // Keeps navigation off the edges of the deck.
            kerb.Get<Collider>()->navRole = NavRole::Obstacle;
        }
    }
    site.Put(rail.At(width / 2, 0, 0).Mirrored(), polished);
}

/// A short cut for those who are light and can jump.
void LilyPads(const Site& lagoon, Vec3 shore, Vec3 otherShore) {
    // The shares mirror each other about the middle, so the crossing is the same both ways. Pad
    // tops lie at -2.5 + 1.7 = -0.8, a little below the islands.
    for (const float share : {0.26f, 0.74f}) {
        const Site pad = lagoon.At(Lerp(shore, otherShore, share).WithY(waterLevel), share * 300);
        pad.Solid(Lathe({{3.4f, -1}, {4.4f, 1.9f}, {4, 1.7f}, {0, 1.7f}}, green, 12).Wedged(green * 1.12f, 6),
                  polished);
        pad.Put(Lathe({{0, 0}, {1.2f, 0.6f}, {1.7f, 2}, {0, 0.9f}}, pink, 8).Wedged(white, 4).At(4.4f, 0.4f, 3));
    }
}

void SkyIsle(const Site& site) {
    // The rock ends flat at -1, inside the turf, whose top is level with the site. Both are
    // obstacles for navigation, though the top can be stood on.
    site.Solid(Lathe({{0, -11}, {5, -8}, {10, -2.5f}, {11, -1}, {0, -1}}, biscuit, 10)
                   .Banded(dough, -6, -4.5f)
                   .Lumpy(0.6f, 4)
                   .Faceted())
        .Get<Collider>()
        ->navRole = NavRole::Obstacle;
    site.Solid(Lathe({{10.5f, -2}, {11.8f, -1}, {11, 0}, {0, 0}}, lime, 16), lawn).Get<Collider>()->navRole =
        NavRole::Obstacle;
    Flowers(site, 11);
    site.Put(Cloudlet(7).At(8, -7, 3) + Cloudlet(6).At(-7, -6, -4)).castsShadow = false;
}

void Horizon(const Site& site) {
    Rng rng(9);
    // Thirteen steps of 27.7 degrees come to 360.1, so the hills close the circle evenly. The
    // nearest possible flank is 265 - 62 = 203 out, beyond the buoys at 175.
    for (int i = 0; i < 13; ++i) {
        const float radius = rng.Range(38.f, 62.f), height = rng.Range(30.f, 80.f);
        const Shape hill = Dome(1, i % 3 == 0 ? mint : lime).Detail(0.65f).Scaled(radius, height, radius);
        // The bands come after the scaling, so their limits are real heights and not shares of the
        // unit dome.
        const Shape isle = hill.Banded(sand, -1, 4).Banded(petalColors[i % 5], height * 0.62f, height * 0.74f);
        site.Put(isle.At(0, waterLevel, rng.Range(265.f, 310.f)).Turned(0, 27.7f * static_cast<float>(i), 0))
            .castsShadow = false;
    }
    // The floats mark how far one can fly.
    const Shape buoy = Lathe({{1.6f, 0}, {1.9f, 1.4f}, {0, 4}}, white, 6).Banded(rose, 1, 2.2f);
    site.Put(buoy.At(0, waterLevel, lagoonRadius).Around(48));
}

void Water(const Site& site) {
    site.Put(Disc(900, Color::Hex(0x45c4dc)).At(0, waterLevel, 0),
             {.gloss = 0.8f, .pattern = Pattern::Water, .patternSize = 46, .patternColor = ice})
        .castsShadow = false;
    // A bed that only a Santa finds: he wades, and can jump ashore.
    SceneObject& bed = site.Block({2 * lagoonRadius, 12, 2 * lagoonRadius}, {0, -19, 0});
    bed.SetLayer(layers::HitSantaOnly);
    bed.Get<Collider>()->navRole = NavRole::Ignored;
}

} // namespace

// Modelled with a stem 1 tall and scaled as a whole, so the head grows with the height.
Shape Daisy(float height, Color petals) {
    const Shape head = Slab(StarOutline(0.42f, 6, 0.6f), 0.04f, petals, 0).Turned(70, 0, 0) +
                       Lathe({{0.15f, 0}, {0, 0.12f}}, gold, 5).Turned(-20, 0, 0);
    return (Lathe({{0.05f, 0}, {0.03f, 1}}, green, 3) + head.At(0, 1, 0)).Scaled(height);
}

void Island(const Site& site, float radius, Color turf) {
    constexpr int sides = 28;
    site.Put(Lathe({{radius, -1}, {radius - 0.3f, -0.3f}, {radius - 1.2f, 0}, {0, 0}}, turf, sides), lawn);
    // The foam is placed by waterLevel within the site, so an island has to stand at height 0 for
    // it to meet the water. SkyIsle therefore has shapes of its own.
    site.Put(Lathe({{radius + 0.6f, -5}, {radius - 0.4f, -0.9f}}, ginger, sides).Banded(dough, -2, -1.5f) +
             Lathe({{radius + 2, waterLevel + 0.05f}, {radius, waterLevel + 0.2f}}, white, sides));
    // Sheer all the way down, so that nobody is caught below it.
    const Shape rock = Lathe({{radius, -30}, {radius, -0.6f}, {radius - 1, 0}}, turf, sides);
    // Collision uses this plain rock and none of the drawn parts. A convex form suits it because
    // the outline has no hollows.
    site.Object().AddChild("Island").Add<MeshCollider>(rock.ToMesh(), MeshCollider::Form::Convex);
    Flowers(site, radius);
}

void BuildLagoon(Scene& scene) {
    const Site lagoon(scene);
    Water(lagoon);
    Horizon(lagoon);
    Island(lagoon, middleRadius, grass);
    for (const float yaw : {0, 180}) {
        const Site half = lagoon.At({}, yaw);
        const Color color = yaw == 0 ? sky : rose;
        Island(half.At(westIsle), basketRadius, grass);
        Island(half.At(northIsle), poleRadius, Lerp(grass, lime, 0.6f));
        Bridge(half, {}, middleRadius, westIsle, basketRadius, color);
        Bridge(half, {}, middleRadius, northIsle, poleRadius, yellow);
        SkyIsle(half.At(skyIsle));
        for (const float side : {-1, 1}) {
            // Both corners lie to the west and the half turn supplies the eastern pair, so no
            // grove is built twice. The points by the pole are the groves on either side of the
            // north isle, one of which belongs to the other half.
            const Vec3 corner{-grove.x, 0, side * grove.z}, byPole{side * grove.x, 0, grove.z};
            Island(half.At(corner, side * 40), groveRadius, Lerp(grass, mint, 0.35f));
            Bridge(half, westIsle, basketRadius, corner, groveRadius, color);
            const Vec3 way = Direction(northIsle, byPole);
            // Runs from shore to shore: about 87.3 between the centres, less 40 and 27, leaves
            // some 20 of water.
            LilyPads(half, northIsle + way * poleRadius, byPole - way * groveRadius);
        }
    }
    Enclose(scene, lagoonRadius, 110);
}

} // namespace tolvenar::easter
