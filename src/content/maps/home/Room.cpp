/*
 * Builds the shell of the house, with floors, ceiling, four walls and what hangs on them, and
 * defines the small props that the other rooms share. A wall and its fittings use the same
 * convention: the wall's face is z = 0 and the room lies towards +z, so BuildRoom makes one turned
 * Site per side and places windows, paintings and door along its x. The walls' solid blocks stay
 * whole, and windows and door are laid on their faces.
 */
#include "content/maps/home/ChristmasHome.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace tolvenar::home {
namespace {

using namespace palette;

constexpr float panelling = 20; // the height of the walls' lower part

/// A wall of that length along x, facing +z.
void Wall(const Site& site, float length, Color paper, Color stripe) {
    // Ends flush with the wall's face at z = 0 and is 10 thick. The extra 20 in length carries it
    // 10 past both ends, so the corners are closed.
    site.Block({length + 20, ceiling, 10}, {0, 0, -5});
    const Shape sheet = RoundedBox({length, ceiling - panelling, 1}, paper, 0).At(0, (ceiling + panelling) / 2, -0.5f);
    site.Put(sheet, {.pattern = Pattern::Bands, .patternSize = 12, .patternColor = stripe}).castsShadow = false;

    const int panels = static_cast<int>(length / 20);
    // Panels are 14 wide, one per 20. A wall of 320 has 16 of them, with middles from -150 to 150.
    const Shape boards = RoundedBox({length, panelling, 1}, cream, 0).At(0, panelling / 2, -0.3f) +
                         RoundedBox({14, 10, 0.6f}, cream * 0.93f, 0)
                             .At(10 - 10.f * static_cast<float>(panels), 11, 0.3f)
                             .Repeated(panels, {20, 0, 0});
    const Shape rails = RoundedBox({length, 3.5f, 1.2f}, white, 0).At(0, 1.75f, 0.3f) +
                        RoundedBox({length, 1.6f, 1.6f}, white, 0).At(0, panelling, 0.3f) +
                        RoundedBox({length, 4, 3}, white, 0).At(0, ceiling - 2, 0.5f);
    site.Put(boards + rails).castsShadow = false;
    // One string per 40: on a wall of 320 they start at -160 and the last at 120. The margin of 20
    // keeps rounding from starting another at the far end.
    for (float x = -length / 2; x + 20 < length / 2; x += 40) site.FairyLights({x, 76, 1.5f}, {x + 40, 76, 1.5f}, 6);
}

/// Looks out on a snowy night. Its sill is a perch.
void Window(const Site& site, Color curtain) {
    constexpr float sill = 30, middle = 48;
    // The view is a stack of slabs around one plane. Thickness sets what is in front: sky 0.4,
    // hills 0.5, the bright disc 0.6, firs 0.7 and stars 0.8, so keep them in this order.
    const Shape dark = RoundedBox({36, 34, 0.4f}, Color::Hex(0x4a66b8), 0).Faded(night, -17, 17);
    const Shape hills =
        Slab(Smoothed({{-18, -17}, {-18, -17}, {18, -17}, {18, -17}, {18, -6}, {7, -12}, {-8, -5}, {-18, -10}}, 2),
             0.5f, snow * 0.9f, 0);
    const Shape firs =
        Slab({{-2.4f, 0}, {2.4f, 0}, {0, 8}}, 0.7f, navy * 0.7f, 0).At(-11, -9, 0).Repeated(3, {9.5f, -1, 0});
    Shape stars = Slab(CircleOutline(3.2f), 0.6f, candle, 0).At(9, 9, 0);
    Rng rng(5);
    // The seed is fixed, and braces evaluate their values from left to right, so the stars stay in
    // the same places.
    for (int i = 0; i < 22; ++i)
        stars +=
            Slab(CircleOutline(0.3f, 5), 0.8f, white, 0).At(Vec3{rng.Range(-16.f, 16.f), rng.Range(-8.f, 16.f), 0});
    site.Put((dark + hills + firs + stars).At(0, middle, 0.3f), {.unlit = true});

    const Shape frame = RoundedBox({2.4f, 38, 2}, white).At(19, 0, 0).Mirrored() +
                        RoundedBox({40, 2.4f, 2}, white).At(0, 18, 0) + RoundedBox({1.2f, 36, 1.6f}, white) +
                        RoundedBox({36, 1.2f, 1.6f}, white);
    site.Put(frame.At(0, middle, 1) + Capsule({-28, 70, 3}, {28, 70, 3}, 0.7f, gold));
    site.Box({44, 2, 8}, {0, sill - 2, 4}, white);
    Shape folds;
    // Each fold hangs further out and is 7% darker than the one before. Mirroring below makes the
    // second curtain.
    for (const float fold : {0, 1, 2})
        folds += Tube({{17 + 3.6f * fold, 69, 3}, {21 + 1.8f * fold, 44, 2.5f}, {23 + 2 * fold, 23, 2.5f}},
                      {2.2f, 1.3f, 1.9f}, curtain * (1 - 0.07f * fold));
    site.Put((folds.Detail(0.6f) + Torus(3, 0.6f, gold).At(23, 43, 2.5f)).Mirrored());
    // The ledges are given 24 to climb, and the one after them is at 29, on the front edge of the
    // sill.
    site.Ledges({0, 0, 0.6f}, sill - 6);
    site.Ledge({0, sill - 1, 8});
    site.Lamp({0, middle - 8, 12}, Color::Hex(0x7f9cff), 45, 0.25f);
}

void Painting(const Site& site, Color ground, const Shape& motif) {
    // Frame, ground and motif have their fronts further and further out, with frame at 1.6 and
    // ground at 1.8, so none hides the next.
    site.Put(RoundedBox({24, 20, 1.6f}, gold).At(0, 0, 0.8f) + RoundedBox({20, 16, 1.8f}, ground, 0).At(0, 0, 0.9f) +
             motif.At(0, 0, 1.9f));
}

void Wreath(const Site& site) {
    // The berries are set around the upright axis while the ring still lies flat; turning it to
    // face the room has to come afterwards.
    const Shape ring = Torus(6, 2, pine).Lumpy(0.8f, 2).Mottled(green, 2) + Ball(0.9f, red).At(6, 1.7f, 0).Around(7);
    site.Put(ring.Turned(90, 0, 0).At(0, 0, 2) + RibbonBow(3.5f, red).At(0, -8, 4));
}

void Door(const Site& site) {
    const Shape panels = RoundedBox({10, 16, 1}, berry * 0.85f).At(7, 13, 1.6f).Mirrored();
    site.Put(RoundedBox({40, 64, 2}, white).Standing().At(0, 0, 1) +
                 RoundedBox({33, 60, 3}, berry).Standing().At(0, 0, 1) + panels.At(0, 0, 0.8f) +
                 Ball(1.7f, gold).At(-12.5f, 28, 4),
             {.gloss = 0.4f});
    Wreath(site.At({0, 43, 2}));
    site.Put(RoundedBox({36, 0.3f, 18}, caramel).At(0, 0.1f, 13), {.pattern = Pattern::Knit, .patternSize = 10});
}

void Floors(const Site& room) {
    // The floors meet at kitchenEdge: 226 for the lounge and 94 for the kitchen make up the full
    // 320.
    const float loungeWidth = halfWidth + kitchenEdge, kitchenWidth = halfWidth - kitchenEdge;
    // A single block carries both floors, with its top at 0 and 10 to spare on each side to reach
    // under the walls.
    room.Block({2 * halfWidth + 20, 10, 2 * halfDepth + 20}, {0, -10, 0});
    room.Put(
        RoundedBox({loungeWidth, 2, 2 * halfDepth}, Color::Hex(0xc08650), 0).At(kitchenEdge - loungeWidth / 2, -1, 0),
        {.gloss = 0.35f, .pattern = Pattern::Planks, .patternSize = 40});
    room.Put(RoundedBox({kitchenWidth, 2, 2 * halfDepth}, cream, 0).At(kitchenEdge + kitchenWidth / 2, -1, 0),
             {.gloss = 0.6f, .pattern = Pattern::Checks, .patternSize = 24, .patternColor = Color::Hex(0x6fbfb0)});
    room.Put(RoundedBox({3, 0.4f, 2 * halfDepth}, gold, 0).At(kitchenEdge, 0, 0));

    // Same size as the floor block, so the role is what tells navigation that this slab is not
    // ground. The call relies on Block giving its object a Collider.
    room.Block({2 * halfWidth + 20, 10, 2 * halfDepth + 20}, {0, ceiling, 0}).Get<Collider>()->navRole =
        NavRole::Obstacle;
    const Shape beams = RoundedBox({6, 5, 2 * halfDepth}, wood, 0).At(-130, -2.5f, 0).Repeated(6, {52, 0, 0});
    room.Put((RoundedBox({2 * halfWidth, 1, 2 * halfDepth}, cream, 0).Glowing(0.35f) + beams).At(0, ceiling, 0))
        .castsShadow = false;
}

} // namespace

void BuildRoom(Scene& scene) {
    const Site room(scene);
    Floors(room);

    // The turns make each wall face inwards, which also changes the sense of x: on the north wall
    // 122 is -122 in the room, and on the west wall -62 is z 62.
    const Site north = room.At({0, 0, halfDepth}, 180), south = room.At({0, 0, -halfDepth});
    const Site west = room.At({-halfWidth, 0, 0}, 90), east = room.At({halfWidth, 0, 0}, -90);
    const Color paper = Color::Hex(0x3f8f6d), stripe = Color::Hex(0x4c9f7b);
    Wall(north, 2 * halfWidth, paper, stripe);
    Wall(south, 2 * halfWidth, paper, stripe);
    Wall(west, 2 * halfDepth, paper, stripe);
    Wall(east, 2 * halfDepth, Color::Hex(0xf2b866), Color::Hex(0xf7c880));

    Window(north.At({-22, 0, 0}), red);
    Window(west.At({-62, 0, 0}), red);
    Window(south.At({-40, 0, 0}), red);
    Window(east.At({-72, 0, 0}), teal);
    Door(south.At({30, 0, 0}));
    // Hangs on the chimney, not the wall: the place is (-50, 58, 108) in the room, and the
    // chimney's front is at z 108.
    Wreath(north.At({50, 58, 12}));
    Painting(north.At({122, 52, 0}), navy, Slab(StarOutline(6), 0.6f, yellow));
    Painting(south.At({-112, 54, 0}), cream, Slab(HeartOutline(6), 0.6f, red));
    Painting(south.At({112, 50, 0}), sky, Slab({{-6, -6}, {6, -6}, {0, 7}}, 0.6f, pine));
}

Shape Book(Vec3 size, Color cover) {
    // Shifted by 0.3, the pages peek out 0.05 at one long side and at both ends, but stay inside
    // the cover at the spine. For a book 11 wide they reach from -4.95 to 5.55.
    const Shape pages = RoundedBox({size.x - 0.5f, size.y * 0.66f, size.z + 0.1f}, cream, 0).At(0.3f, 0, 0);
    return RoundedBox(size, cover, 0.3f).Banded(gold, size.z * 0.28f, size.z * 0.34f, Vec3::forward) + pages;
}

void Table(const Site& site, Vec2 size, float height, Color color) {
    site.Box({size.x, 2, size.y}, {0, height - 2, 0}, color, timber, 0.8f);
    const float legs = height - 2;
    const Shape leg =
        Lathe({{1, 0}, {1.3f, legs * 0.5f}, {2, legs * 0.72f}, {1.3f, legs * 0.82f}, {1.8f, legs}}, color * 0.85f, 8);
    for (const Vec2 corner : {Vec2{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
        // Legs stand 3 in from the edges. They get a block each, so the space between them stays
        // open.
        const Vec3 foot{corner.x * (size.x / 2 - 3), 0, corner.y * (size.y / 2 - 3)};
        site.Put(leg.At(foot));
        site.Block({2.6f, legs, 2.6f}, foot);
    }
}

void Mug(const Site& site, Color color) {
    // The outline goes up the outside, over the rim and down inside to 4.6, where the cocoa at 4.7
    // covers the hollow.
    const Shape cup =
        Lathe({{0, 0}, {2.6f, 0}, {3, 0.6f}, {3, 5.5f}, {2.5f, 5.5f}, {2.5f, 4.6f}}, color).Banded(white, 2.2f, 3.4f);
    const Shape marshmallows = RoundedBox({1.1f, 1, 1.1f}, white).At(1, 4.9f, 0).Around(3);
    site.Put(cup + Disc(2.6f, cocoa).At(0, 4.7f, 0) + marshmallows +
                 Torus(1.5f, 0.45f, color).Turned(90, 0, 0).At(3.6f, 2.9f, 0),
             china);
    site.Post(3, 5.5f);
}

void Candle(const Site& site, float height) {
    site.Put(Cylinder(2.4f, 0.8f, gold).Standing() + Cylinder(1.3f, height, cream).Standing().Glowing(0.3f) +
             Ellipsoid({0.6f, 1.3f, 0.6f}, flame).Faded(candle, 1, -1).Glowing().At(0, height + 1.3f, 0));
    site.Post(1.3f, height);
    site.Lamp({0, height + 3, 0}, flame, 22, 0.5f);
}

} // namespace tolvenar::home
