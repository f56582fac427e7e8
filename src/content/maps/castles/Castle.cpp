/*
 * Builds two castles that face each other across the field, each with its own colour and emblem.
 * BuildCastles places them, and Castle mixes a Livery and passes it to the helpers for walls,
 * towers, keep and yard. Walls are made along x with their outside towards +z, so the turn of the
 * Site they receive is what points them outwards. The helpers share the wall lines and thickness
 * declared at the top, and several plain numbers further down were fitted to those, so they have
 * to change together.
 */
#include "content/art/Effects.h"
#include "content/maps/castles/CCTF.h"
#include "engine/physics/Collider.h"
#include "game/world/hazards/CastleDestuction.h"

namespace tolvenar::castles {
namespace {

using namespace palette;
using namespace props;

// The middle lines of the walls.
constexpr float side = 42, front = 30, back = -40, thickness = 10;
// Only the front gun towers have this radius; the back ones use 10. It also shortens the side and
// back walls, whose ends must still reach inside the round towers.
constexpr float towerRadius = 12;

struct Livery {
    Color stone, color;
    Outline2D emblem;
};

// Traces the right half from the foot to the crown, and SymmetricOutline supplies the left. With
// width 4 and height 6.4 the radius is 2, so the half runs through (2, 0), (2, 4.4), (1.73, 5.4),
// (1, 6.13) and (0, 6.4). The height must exceed half the width, or the curve would start below
// the foot.
Shape Arch(float width, float height, float depth, Color color) {
    const float radius = width / 2;
    Outline2D half{{radius, 0}};
    for (const float degrees : {0, 30, 60}) {
        const Vec3 rim = Quat::Yaw(90 - degrees) * Vec3::forward * radius;
        half.push_back({rim.x, height - radius + rim.z});
    }
    half.push_back({0, height});
    return Slab(SymmetricOutline(half), depth, color, 0);
}

// The glowing pane is 0.2 deeper than the cream frame, so the frame doesn't swallow it.
Shape ArchedWindow() { return Arch(4, 6.4f, 0.8f, cream).At(0, -0.5f, 0) + Arch(2.8f, 5.2f, 1, candle).Glowing(); }

Shape Banner(const Livery& livery) {
    return Slab({{-3.5f, 0}, {3.5f, 0}, {3.5f, -9}, {0, -12}, {-3.5f, -9}}, 0.4f, livery.color, 0)
               .Banded(gold, -1.2f, 0) +
           Slab(livery.emblem, 0.7f, cream, 0).At(0, -5.6f, 0);
}

// The height follows from the radius: 13 gives a cone 22.1 high. The pennant starts 1 below the
// tip so that its foot is sunk in the cone.
void Spire(const Site& site, float radius, const Livery& livery) {
    const float height = radius * 1.7f;
    const Shape cone = Lathe({{0, 0}, {radius, 0}, {radius * 0.5f, height * 0.4f}, {0, height}}, livery.color, 14);
    site.Solid(cone, {.gloss = 0.5f, .pattern = Pattern::Shingles, .patternSize = 10}).Get<Collider>()->navRole =
        NavRole::Obstacle;
    site.Put(Pennant(7, livery.color).At(0, height - 1, 0));
}

// The windows start 11 below the top and are 5.9 high from there, which ends them just under the
// coloured ring that begins 4 below the top. A drum much lower than 11 would push them under its
// foot.
void Drum(const Site& site, float radius, float height, const Livery& livery) {
    site.Solid(Lathe({{radius, 0}, {radius, height}, {0, height}}, livery.stone, 16), masonry);
    site.Put(Lathe({{radius, height - 4},
                    {radius + 0.9f, height - 2.6f},
                    {radius + 0.9f, height + 0.1f},
                    {radius - 1.5f, height + 0.1f}},
                   livery.color, 16) +
                 Lathe({{radius + 0.8f, 0}, {radius + 0.8f, 2}, {radius, 3}}, livery.stone * 0.8f, 16) +
                 ArchedWindow().At(0, height - 11, radius - 0.1f).Around(4).Turned(0, 45, 0),
             polished);
}

/// Open on top, for a cannon. Its teeth are low enough to shoot over.
void GunTower(const Site& site, float outwards, const Livery& livery) {
    // The drum stops at rampart height, level with the walls that run into it. Multiplying the
    // bearings by outwards, 1 or -1, mirrors the teeth for the other tower and leaves the side
    // towards the yard open.
    Drum(site, towerRadius, rampart, livery);
    site.Put(Disc(7, paleWood).At(0, rampart + 0.08f, 0), boards);
    for (const float bearing : {-45, 45, 90, 135})
        site.At({0, rampart, 0}, bearing * outwards)
            .Box({4.5f, 2.6f, 2}, {0, 0, towerRadius - 0.6f}, livery.stone, polished, 0.4f);
}

/// Along x, with its outside towards +z.
void Wall(const Site& site, float length, const Livery& livery, float from = 0) {
    // A from above 0 lifts the underside and leaves an opening below, while the top stays at the
    // rampart. The gate and the drain are both made this way.
    site.Box({length, rampart - from, thickness}, {0, from, 0}, livery.stone, masonry, 0);
    site.Put(RoundedBox({length, 1.4f, thickness + 1}, livery.color, 0).At(0, rampart - 0.9f, 0), polished);
    Battlements(site.At({0, rampart, thickness / 2 - 0.6f}), length, livery.stone);
}

// The opening is 20 wide, so it ends at x = 10 on either side. The flanking walls are 22 long
// round x = 21 and run from 10 to 32, which is 2 inside the gun tower, whose near edge is at 42 -
// 12 = 30. A different gate width needs new numbers for those walls.
void Gatehouse(const Site& site, const Livery& livery) {
    constexpr float gate = 20, lintel = 16.5f;
    Wall(site, gate, livery, lintel);
    // Stone posts in the castle's colours: a plinth and a capital, with a column of gold studs facing out.
    const Shape post = RoundedBox({2, lintel, thickness + 1.4f}, livery.stone, 0.5f).Standing();
    const Shape trim = RoundedBox({2.8f, 1.6f, thickness + 2.2f}, livery.color, 0.5f).At(0, 0.8f, 0) +
                       RoundedBox({2.8f, 1.3f, thickness + 2.2f}, livery.color, 0.5f).At(0, lintel - 0.9f, 0) +
                       Ball(0.42f, gold).Scaled(1, 1, 0.6f).At(0, 3.4f, thickness / 2 + 0.7f).Repeated(5, {0, 2.4f, 0});
    const Shape portcullis =
        Cone(0.5f, 2.6f, steel).Turned(180, 0, 0).At(-7.5f, lintel - 0.6f, 4).Repeated(6, {3, 0, 0});
    const Shape chain = Capsule({gate / 2 + 0.8f, lintel - 1, 5.6f}, {gate / 2 - 1, 0.4f, 21}, 0.25f, steel);
    site.Put(post.At(gate / 2 + 0.8f, 0, 0).Mirrored(), masonry);
    site.Put((trim.At(gate / 2 + 0.8f, 0, 0) + chain).Mirrored() + portcullis +
                 Banner(livery).At(18, rampart - 2.5f, 5.3f).Mirrored(),
             polished);
    site.Put(RoundedBox({gate, 0.5f, 24}, wood, 0).At(0, 0.1f, 10), boards);
    for (const float hand : {-1, 1}) {
        Wall(site.At({hand * 21, 0, 0}), 22, livery);
        site.Ledges({hand * 26, 0, thickness / 2}, rampart + 2, livery.color);
    }
}

/// A side wall with a drain at its foot, which only a crawling Bixel gets through.
void DrainWall(const Site& site, const Livery& livery) {
    // This is 30 + 40 - 12 = 58, which round the middle at z = -5 reaches from -34 to 24. Both
    // ends lie inside the corner towers, whose near edges are at -30 and 18.
    constexpr float drain = 6, length = front - back - towerRadius;
    Wall(site, drain, livery, Site::crawlHeight);
    // Each remaining piece is (58 - 6) / 2 = 26 long with its centre at (58 + 6) / 4 = 16, so it
    // covers 3 to 29 and meets the drain's edge exactly.
    for (const float hand : {-1, 1}) Wall(site.At({hand * (length + drain) / 4, 0, 0}), (length - drain) / 2, livery);
    const Shape frame = RoundedBox({1.2f, 4.4f, thickness + 1}, gold, 0).At(3.6f, 2.2f, 0).Mirrored() +
                        RoundedBox({drain, 1, thickness + 1}, gold, 0).At(0, 3.95f, 0);
    site.Put(frame, polished);
    // The crawl space is 2 deeper than the wall, so it sticks out by 1 on either face.
    site.CrawlSpace({drain, thickness + 2});
}

/// A side wall that has been knocked open; its blocks lie about.
void BreachedWall(const Site& site, const Livery& livery) {
    // The two stumps cover 9 to 29 on either side, which leaves a gap of 18.
    for (const float hand : {-1, 1}) Wall(site.At({hand * 19, 0, 0}), 20, livery);
    // Fallen pieces of the wall: plain masonry, and a length of its coloured coping with its studs.
    site.At({-9, 0, 11}, 20).Box({8, 5, 6}, {}, livery.stone, masonry, 0.6f);
    const Site coping = site.At({12, 0, 13}, -30);
    coping.Box({9, 4, 5}, {}, livery.color, masonry, 0.6f);
    coping.Put(Ball(0.4f, gold).Scaled(1, 1, 0.6f).At(-3.6f, 2, 2.5f).Repeated(4, {2.4f, 0, 0}), polished);
    // The plank bridges the gap and rests 1 on each stump. At z = -1 and 6 wide, it keeps off the
    // battlements along the outer edge.
    site.Plank({-10, rampart + 0.2f, -1}, {10, rampart + 0.2f, -1}, 6, paleWood, boards);
}

void Keep(const Site& site, const Livery& livery) {
    constexpr float height = 32;
    site.Box({32, height, 20}, {}, livery.stone, masonry, 0);
    // The doorway is only drawn on: the box behind it is solid. The dark arch is deeper than the
    // gold one, so it shows in front of it.
    site.Put(RoundedBox({33.4f, 2, 21.4f}, livery.color, 0).At(0, height - 1.2f, 0) +
                 Arch(12, 15, 0.8f, gold).At(0, 0, 10) + Arch(9.5f, 13.5f, 1.2f, coal).At(0, 0, 10) +
                 Banner(livery).At(0, height - 2.5f, 10.3f) + ArchedWindow().At(9, 21, 10).Mirrored(),
             polished);
    Battlements(site.At({0, height, 9.4f}), 32, livery.stone);
    // These start at rampart height and cover the rest of the way up to the roof. Their place, 4
    // behind the keep's middle, is above the back wall.
    for (const float hand : {-1, 1})
        site.At({hand * 16, 0, -4}, hand * 90).Ledges({0, rampart, 0}, height - rampart, livery.color);
    Drum(site.At({0, height, -3}), 6, 16, livery);
    Spire(site.At({0, height + 16, -3}), 8.5f, livery);
}

void Courtyard(const Site& site, const Livery& livery) {
    site.Put(RoundedBox({2 * side, 0.2f, front - back}, sand, 0).At(0, 0.1f, (front + back) / 2),
             {.pattern = Pattern::Cobbles, .patternSize = 13, .patternColor = biscuit});
    // The flag base is given in the map's coordinates, and the blue castle stands at x =
    // -castleDistance with its +z along the map's +x. Adding castleDistance therefore turns the
    // base's x into a local z. The red castle uses the same number, so the two bases must mirror
    // each other.
    const Site dais = site.At({0, 0, castleDistance + flagBases[0].x});
    dais.Solid(Lathe({{9.5f, 0}, {7, 1}, {0, 1}}, livery.color, 20), polished);
    dais.Put(Torus(6.4f, 0.3f, gold).At(0, 1, 0) +
             Slab(livery.emblem, 0.2f, cream, 0).Scaled(2).Turned(90, 0, 0).At(0, 1, 0));
    for (const float hand : {-1, 1}) Lantern(dais.At({hand * 12, 0, -8}), 8);

    // One flight climbs to the front wall, and one to the back.
    Stairs(site.At({31.5f, 0, 1}), {11, rampart, 24}, livery.stone);
    // Both flights end at a wall's inner face: 1 + 24 = 25 at the front, and -3 - 32 = -35 at the
    // back.
    Stairs(site.At({-21.5f, 0, -3}, 180), {11, rampart, 32}, livery.stone);
    Crate(site.At({-21, 0, 20}, 10), 6);
    Barrel(site.At({-28, 0, 21}));
    Barrel(site.At({19, 0, -31}));
    for (const float hand : {-1, 1}) Bunting(site, {hand * 15, 31, back + 15}, {hand * 32, rampart + 3, front - 4});
}

} // namespace

// Spreads the teeth evenly, with half a pitch left at each end. A length of 20 gives two teeth, at
// x = -5 and 5, and 32 gives four, at -12, -4, 4 and 12.
void Battlements(const Site& site, float length, Color color) {
    constexpr float spacing = 8;
    // Rounding down keeps the pitch at 8 or more once there are two teeth, so gaps are at least 4
    // wide. The minimum of 1 gives short pieces, such as the wall over the drain, a single tooth
    // in the middle.
    const int teeth = std::max(1, static_cast<int>(length / spacing));
    for (int i = 0; i < teeth; ++i) {
        const float x = length * ((static_cast<float>(i) + 0.5f) / static_cast<float>(teeth) - 0.5f);
        site.Box({4, 3.4f, 1.6f}, {x, 0, 0}, color, polished, 0).Get<Collider>()->navRole = NavRole::Obstacle;
    }
}

void Castle(const Site& site, Color color, const Outline2D& emblem) {
    const Livery livery{Lerp(white, color, 0.07f), color, emblem};
    constexpr float middle = (front + back) / 2;
    // These two sites are named because each is used twice: its object goes to CastleDestuction,
    // and the wall is then built on it.
    const Site gatehouse = site.At({0, 0, front}), backWall = site.At({0, 0, back}, 180);
    site.Object().Add<CastleDestuction>().walls = {
        {backWall.Object(), gatehouse.Object(), AddEffect(site.Object(), effects::Dust(sand).Scaled(8))}};
    Gatehouse(gatehouse, livery);
    // This is 84 - 12 = 72 long, so it ends at x = 36 on either side, 4 inside the back towers.
    Wall(backWall, 2 * side - towerRadius, livery);
    DrainWall(site.At({side, 0, middle}, 90), livery);
    BreachedWall(site.At({-side, 0, middle}, -90), livery);
    for (const float hand : {-1, 1}) {
        GunTower(site.At({hand * side, 0, front}), hand, livery);
        Drum(site.At({hand * side, 0, back}), 10, 36, livery);
        Spire(site.At({hand * side, 36, back}), 13, livery);
    }
    Keep(site.At({0, 0, back + 5}), livery);
    Courtyard(site, livery);
}

void BuildCastles(Scene& scene) {
    const Site quilt(scene);
    // The turns of 90 and -90 point each castle's front at the middle of the map, and so at the
    // other gate.
    Castle(quilt.At({-castleDistance, 0, 0}, 90), blue, StarOutline(2.5f));
    Castle(quilt.At({castleDistance, 0, 0}, -90), red, HeartOutline(2.3f));
}

} // namespace tolvenar::castles
