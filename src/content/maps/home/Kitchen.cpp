/*
 * Furnishes the eastern part of the house. Each helper builds one piece in its own coordinates,
 * standing on y = 0 with its front to +z, and BuildKitchen sets the pieces down through Sites that
 * are moved and turned. Shapes given to Put are often followed by a Post, Block or CrawlSpace of
 * matching size, so a change to the look needs the same change there. Several planks end on
 * furniture, some of it built by other rooms, and their end points repeat those heights as plain
 * numbers.
 */
#include "content/maps/home/ChristmasHome.h"
#include "game/Layers.h"

namespace tolvenar::home {
namespace {

using namespace palette;

constexpr float worktop = 24, cupboardDepth = 22, cupboardWidth = 20;
constexpr Color paint = Color::Hex(0x7fb8d8);

/// A row of cupboards along x with its back on z = 0. The plinth is open, for Bixels to crawl through.
void Counter(const Site& site, int cupboards) {
    // The body runs from crawlHeight up to 22 and the slab adds the last 2, so the top lands on
    // worktop, 24, where jars and mugs are set down.
    const float width = cupboardWidth * static_cast<float>(cupboards);
    const Vec3 middle{0, 0, cupboardDepth / 2};
    site.Box({width, worktop - 2 - Site::crawlHeight, cupboardDepth}, middle.WithY(Site::crawlHeight), paint,
             {.gloss = 0.4f}, 0.4f);
    site.Box({width + 1, 2, cupboardDepth + 1}, middle.WithY(worktop - 2), paleWood, timber, 0.6f);
    const Shape front = RoundedBox({17, 10.5f, 1}, paint * 1.12f).At(0, 10, 0) +
                        RoundedBox({17, 4.5f, 1}, paint * 1.12f).At(0, 18.6f, 0) + Ball(0.9f, gold).At(0, 18.6f, 1) +
                        Ball(0.9f, gold).At(6, 12, 1);
    const Shape foot = Cylinder(1, Site::crawlHeight, darkWood).Standing().At(8, 0, -2).Mirrored();
    // Starts half a cupboard in from the left end and steps by one width. Five cupboards are 100
    // wide, so the fronts stand at -40, -20, 0, 20 and 40.
    site.Put(
        (front + foot).At((cupboardWidth - width) / 2, 0, cupboardDepth).Repeated(cupboards, {cupboardWidth, 0, 0}),
        china);
    site.CrawlSpace({width, cupboardDepth}, middle);
    site.Ledges({width / 2 - cupboardWidth, 0, cupboardDepth + 0.5f}, worktop);
}

void Stove(const Site& site) {
    site.Box({26, worktop, 23}, {0, 0, 11.5f}, red, china, 1.2f);
    const Shape door =
        RoundedBox({20, 13, 1}, cream) + RoundedBox({15, 8, 1.2f}, flame).Faded(ember, 4, -4).Glowing().At(0, -0.5f, 0);
    const Shape knobs = Cylinder(1.1f, 1.4f, cream).Turned(90, 0, 0).At(-7.5f, 10, 0).Repeated(4, {5, 0, 0});
    const Shape hobs = Cylinder(4, 0.5f, coal).At(6, worktop, 6).Mirrored().Repeated(2, {0, 0, 11});
    site.Put((door + knobs).At(0, 10.5f, 23) + hobs, china);
    const Shape kettle = Ellipsoid({4.5f, 3.8f, 4.5f}, copper) +
                         Tube({{3, 0, 0}, {6, 1.5f, 0}, {7, 4, 0}}, {1.2f, 0.6f}, copper) +
                         Torus(3.2f, 0.4f, coal).Turned(90, 0, 0).At(0, 3.6f, 0);
    site.Put(kettle.At(-6, worktop + 3.6f, 7), china);
    // Stands in for the kettle, whose middle is at (-6, 7) on the hob, so both have to move
    // together.
    site.Post(4.3f, 7, {-6, worktop, 7});
    site.Lamp({0, 9, 29}, flame, 32, 0.6f);
}

/// Faces +z, with its freezer left open and dripping.
void Fridge(const Site& site) {
    // Height of the open freezer. The body starts here, and back and sides reach 2 and 3 higher,
    // so they overlap it and leave no slit.
    constexpr float opening = 14;
    site.Box({32, 42, 24}, {0, opening, 0}, mint, china, 3);
    site.Box({32, 1, 24}, {}, ice, china);
    site.Box({32, opening + 2, 3}, {0, 0, -10.5f}, ice);
    for (const float side : {-1, 1}) site.Box({3, opening + 3, 24}, {side * 14.5f, 0, 0}, mint, china, 1);
    // The Site is set on the front right edge and the door reaches 24 forward from there, so the
    // angle of 25 swings it about its hinge.
    site.At({15, 0, 12}, 25).Box({2.5f, opening - 1, 24}, {0, 1, 12}, mint, china, 1);

    const Shape icicles =
        Cone(0.8f, 3.6f, ice).Turned(180, 0, 0).Glowing(0.5f).At(-11, opening - 1.6f, 11).Repeated(8, {3.1f, 0, 0});
    const Shape magnets = Slab(StarOutline(2.2f), 0.8f, yellow).At(6, 46, 12.2f) +
                          Slab(HeartOutline(2), 0.8f, rose).At(-1, 39, 12.2f) +
                          RoundedBox({8, 10, 0.3f}, white, 0).Turned(0, 0, 7).At(6, 41, 12.1f);
    site.Put(icicles + magnets + Capsule({-12, 24, 13.6f}, {-12, 38, 13.6f}, 0.9f, silver), china);
    site.Lamp({0, 7, 6}, sky, 42, 0.8f);

    const Shape puddle = Cylinder(15, 0.4f, ice).Scaled(1.2f, 1, 1).Lumpy(0.15f, 9).At(-3, 0.1f, 26);
    // The ice pattern is just the look; the layer is set on the solid object itself.
    site.Solid(puddle, {.gloss = 1, .pattern = Pattern::Ice, .patternSize = 20}).SetLayer(layers::Ice);
}

void Chair(const Site& site) {
    // The seat is a small table with its top at 12, and the block for the backrest starts at that
    // height.
    Table(site, {15, 15}, 12, red);
    site.Box({15, 4, 1.6f}, {0, 27, -6.6f}, red, timber, 0.7f);
    site.Put(Cylinder(0.7f, 16, red * 0.85f).At(-6, 20, -6.6f).Repeated(4, {4, 0, 0}));
    site.Block({15, 16, 1.4f}, {0, 12, -6.6f});
    site.Ledge({0, 10.5f, 7.5f}, green);
}

void Pudding(const Site& site) {
    // Gives the edge of the icing: atan2 is the angle around the pudding, and the sine makes seven
    // waves of it, between heights 3.7 and 5.5.
    const auto icing = [](Vec3 p) { return p.y - 4.6f + 0.9f * std::sin(7 * std::atan2(p.x, p.z)); };
    site.Put(Cone(7, 1, white, 9.5f).Standing() + Dome(7, cocoa).Detail(1.5f).Dipped(white, icing).At(0, 1, 0) +
                 Holly(2.6f).Turned(-80, 0, 0).At(0, 8.3f, 0),
             china);
    site.Post(6, 7);
}

void DiningTable(const Site& site) {
    constexpr float height = 18.5f;
    Table(site, {38, 54}, height, paleWood);
    site.Put(RoundedBox({16, 0.2f, 55}, red, 0).At(0, height + 0.05f, 0),
             {.pattern = Pattern::Plaid, .patternSize = 8, .patternColor = white});
    Pudding(site.At({0, height, 0}));
    // The sign mirrors the setting through the middle of the table. Chairs stand at 27, which
    // leaves 0.5 between their 15 deep seats and the table's edge at 19, and they are turned to
    // face it.
    for (const float side : {-1, 1}) {
        Candle(site.At({0, height, side * 18}), 8);
        Mug(site.At({side * 13, height, side * -14}, side * 70), side > 0 ? green : blue);
        Chair(site.At({side * 27, 0, side * 8}, side * -90));
    }
}

void Jar(const Site& site, float height, Color color) {
    site.Put(Cylinder(4.2f, height, cream, 1.2f).Standing().Banded(color, height * 0.35f, height * 0.65f) +
                 Cylinder(3.8f, 1.2f, color).At(0, height + 0.3f, 0),
             china);
    // The lid is 1.2 thick around height + 0.3, so its top is at height + 0.9, the same as the
    // post.
    site.Post(4.2f, height + 0.9f);
}

void Carton(const Site& site, Vec3 size, Color color) {
    site.Box(size, {}, color, {}, 0.2f);
    // Disc and star are 0.2 and 0.4 thicker than the box, so they stand out on front and back
    // without sharing a plane.
    site.Put((Slab(CircleOutline(size.x * 0.34f), size.z + 0.2f, cream, 0) +
              Slab(StarOutline(size.x * 0.26f), size.z + 0.4f, orange, 0))
                 .At(0, size.y * 0.55f, 0));
}

void Pendant(const Site& site) {
    // The cord reaches from the ceiling at 84 down to 64, just inside the shade, whose dome spans
    // 57 to 65.
    site.Put(Cylinder(0.3f, 20, coal).At(0, ceiling - 10, 0) + Dome(8, red).At(0, ceiling - 27, 0) +
             Ellipsoid({7.6f, 2, 7.6f}, candle).Glowing().At(0, ceiling - 27, 0));
    site.Lamp({0, ceiling - 36, 0}, candle, 80, 0.45f);
}

} // namespace

void BuildKitchen(Scene& scene) {
    const Site room(scene);
    // Turned by 180, the north Site counts x backwards: -92 there is 92 in the room. On the east
    // Site x runs along the room's z.
    const Site north = room.At({0, 0, halfDepth}, 180), east = room.At({halfWidth, 0, 0}, -90);
    // Counter and stove fit edge to edge: the counter covers x 72 to 112, the stove 112 to 138,
    // and the east counter's front is at 138.
    Counter(north.At({-92, 0, 0}), 2);
    Stove(north.At({-125, 0, 0}));
    Counter(east.At({70, 0, 0}), 5);
    Fridge(room.At(freezer, -90));
    // The shelf is 1.5 thick from 40 up, which gives the 41.5 the jars below stand on.
    east.Box({70, 1.5f, 10}, {66, 40, 5}, paleWood, timber);
    east.Ledges({26, worktop, 0.5f}, 18, green);
    for (const float z : {48, 60, 86}) Jar(east.At({z, 41.5f, 5}), 5 + z / 20, z > 50 ? red : teal);
    Jar(east.At({100, worktop, 8}), 9, berry);
    Carton(east.At({62, worktop, 7}, 12), {12, 15, 4}, yellow);

    // The breakfast bar parts the rooms, and a breadboard bridges the gap to the stove's side.
    const Site bar = room.At({kitchenEdge + 12, 0, 52}, -90);
    Counter(bar, 2);
    const Shape panel = RoundedBox({16, 13, 1}, paint * 1.12f) + Slab(HeartOutline(3), 1.4f, cream);
    bar.Put(panel.At(10, 12, 0).Mirrored(), china);
    bar.FairyLights({-20, worktop - 2, -1}, {20, worktop - 2, -1}, 3);
    Jar(bar.At({8, worktop, 10}), 6, green);
    Mug(bar.At({-10, worktop, 12}), yellow);
    // Spans the gap from the end of the bar at z 72 to the front of the north counter at z 98,
    // both 24 high.
    room.Plank({74, worktop, 71}, {76, worktop, 99}, 8, wood, timber);
    // Leads from the top of the green parcel, 18 high, which BuildTreeAndToys puts at (27, 0, 60),
    // up to the front of the bar at x 56.
    room.Plank({34, 18, 58}, {56, worktop, 52}, 6, paleWood, timber);

    DiningTable(room.At({112, 0, -58}));
    Carton(room.At({80, 0, -96}, 30), {13, 17, 5}, sky);
    Carton(room.At({142, 0, -100}, -20), {14, 6, 10}, rose);
    // Ends at the table's edge, since -58 + 27 is -31, and at its height of 18.5.
    room.Plank({104, 0, 6}, {108, 18.5f, -31}, 6, silver, china); // a cake slice
    Pendant(room.At({112, 0, -58}));
    Pendant(room.At({112, 0, 56}));
}

} // namespace tolvenar::home
