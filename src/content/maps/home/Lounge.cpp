/*
 * Furnishes the western part of the house around the fireplace. The helpers build sofas, bookcase,
 * piano, lamps, tables and rugs in their own coordinates, and BuildLounge places and turns them.
 * Much of the furniture doubles as a climbing route, so heights are tuned to one another: book
 * piles, stools, ledges and a plank lead up step by step. Candle, Mug, Table and Book come from
 * the shared set that Room.cpp defines.
 */
#include "content/maps/home/ChristmasHome.h"

namespace tolvenar::home {
namespace {

using namespace palette;

constexpr Color bindings[] = {berry, navy, pine, caramel, plum, teal, brick};
const Material wool{.pattern = Pattern::Knit, .patternSize = 9, .relief = 0.6f};

// Hangs down from its own origin, the cuff, with the toe towards +x, so a caller gives the point
// where it is hung.
Shape Stocking(Color color) {
    return Tube({{0, 0, 0}, {0, -6, 0}, {0.8f, -8.6f, 0}, {4, -9.4f, 0}}, 2, color)
               .Striped(white, 1.6f)
               .Scaled(1, 1, 0.6f) +
           FurRing(2, 0.9f).Scaled(1, 1.3f, 0.7f);
}

void Fireplace(const Site& site) {
    constexpr float mantel = 34;
    const Material bricks{.pattern = Pattern::Bricks, .patternSize = 14, .patternColor = cream * 0.9f};
    site.Box({76, 1, 32}, {0, 0, 6}, stone, {.pattern = Pattern::Cobbles, .patternSize = 20, .patternColor = coal});
    // The piers leave 32 between them and the box across them starts at 23, so the fire's mouth is
    // 32 wide and 23 high.
    for (const float side : {-1, 1}) site.Box({16, mantel - 2, 18}, {side * 24, 0, -1}, brick, bricks, 0.5f);
    site.Box({32, 9, 18}, {0, mantel - 11, -1}, brick, bricks, 0.5f);
    site.Box({32, 24, 3}, {0, 0, -8.5f}, coal, bricks);
    // Fills the height from mantel to ceiling. Its back is 10 behind the origin, and the hearth is
    // 10 off the north wall, so the two meet.
    site.Box({50, ceiling - mantel, 12}, {0, mantel, -4}, brick, bricks, 0.5f);
    site.Box({74, 3, 24}, {0, mantel - 3, 2}, darkWood, timber, 1);

    const Shape log = Cylinder(1.7f, 18, darkWood).Lumpy(0.3f, 2).Blushed(ember, {0, 0, 0}, 7).Turned(0, 0, 90);
    site.Put(log.Turned(0, 14, 0).At(0, 2.5f, 0) + log.Turned(0, -12, 0).At(0, 2.5f, -4) +
             log.Turned(0, 0, 8).At(0, 5, -2) +
             Ellipsoid({11, 0.9f, 5}, ember).Mottled(candle, 2).Glowing().At(0, 1.2f, -1));
    site.Lamp({0, 9, 6}, flame, 80, 1.1f);

    site.Put(Stocking(red).At(-12, mantel - 4, 14.8f) + Stocking(green).At(-1, mantel - 4, 14.8f) +
                 Stocking(blue).At(10, mantel - 4, 14.8f),
             wool);
    const Shape garland =
        Tube({{-24, 0, 0}, {-12, -0.6f, 1}, {0, 0, 0}, {12, -0.6f, 1}, {24, 0, 0}}, 1.6f, pine).Lumpy(0.7f, 2);
    site.Put(garland.At(0, mantel + 1.4f, 3) + Holly(2.4f).At(-16, mantel + 2, 4.8f).Repeated(3, {16, 0, 0}));
    for (const float side : {-1, 1}) {
        Candle(site.At({side * 31, mantel, 0}), 7);
        // The climb starts at 1, on top of the stone slab, and the single ledge below the mantel
        // completes it.
        site.Ledges({side * 27, 1, 8}, mantel - 9);
        site.Ledge({side * 27, mantel - 1, 14});
    }
}

/// Faces +z. A Bixel can crawl below it.
void Sofa(const Site& site, int seats, Color color) {
    constexpr float seatWidth = 19, depth = 26, floorGap = Site::crawlHeight;
    // Three seats give an inner width of 57 and a full width of 71. The arms then start at 28.25,
    // just where the cushions end at 28.5.
    const float inner = seatWidth * static_cast<float>(seats), width = inner + 14;
    site.Box({width, 4, depth}, {0, floorGap, 0}, color * 0.85f, wool, 1.2f);
    site.Box({width, 19, 7}, {0, floorGap + 2, -depth / 2 + 3.5f}, color, wool, 3);
    site.Block({inner, 3.6f, depth}, {0, floorGap + 4, 0});
    // Cushions and pillow have fixed heights, whereas the frame follows Site::crawlHeight. If that
    // constant changes, these numbers have to be adjusted by hand.
    const Shape cushions = RoundedBox({seatWidth, 4.4f, depth - 5}, color * 1.08f, 1.9f).At(0, 9, 3) +
                           RoundedBox({seatWidth, 13, 4.5f}, color * 1.08f, 2).Turned(-10, 0, 0).At(0, 17, -5.5f);
    site.Put(cushions.At((seatWidth - inner) / 2, 0, 0).Repeated(seats, {seatWidth, 0, 0}), wool);
    for (const float side : {-1, 1}) {
        site.Box({7.5f, 12, depth + 1}, {side * (width / 2 - 3.5f), floorGap + 1.5f, 0}, color, wool, 3);
        for (const float end : {-1, 1})
            site.Solid(Cone(1, floorGap + 0.4f, darkWood, 1.6f).Standing().At(side * (width / 2 - 3), 0, end * 10));
    }
    site.Put(RoundedBox({10, 10, 3.6f}, gold, 1.7f).Turned(-22, -20, 8).At(inner / 2 - 6, 15.5f, -0.5f),
             {.pattern = Pattern::Dots, .patternSize = 4, .patternColor = cream});
    site.CrawlSpace({width, depth});
    // Turned round at the rear edge, so the ledges are on the back of the sofa.
    site.At({0, 0, -depth / 2}, 180).Ledges({}, 24, green);
}

void BookPile(const Site& site, int books, int firstColor) {
    for (int i = 0; i < books; ++i) {
        // Each book lies 2.5 higher than the last and is turned a little differently: 0, 7, 14,
        // 21, 28 and then 5 degrees.
        const Site layer = site.At({0, 2.5f * static_cast<float>(i), 0}, static_cast<float>(i * 37 % 30));
        layer.Put(Book({11, 2.5f, 14}, bindings[(firstColor + i) % std::size(bindings)]).Standing());
        layer.Block({11, 2.5f, 14});
    }
}

/// Every shelf is a gallery to snipe from.
void Bookcase(const Site& site) {
    constexpr float width = 64, depth = 16, spacing = 13;
    site.Box({width, 54, 1.5f}, {0, 0, 0.75f}, darkWood, timber);
    for (const float side : {-1, 1}) site.Box({2.5f, 54, depth}, {side * width / 2, 0, depth / 2}, wood, timber);
    // The fixed seed gives the same books on each build. Another draw in between would change the
    // books that follow.
    Rng rng(11);
    for (int shelf = 0; shelf <= 4; ++shelf) {
        // Boards have their tops at 1, 14, 27, 40 and 53. The last one is the roof of the case and
        // leaves the loop before books are added.
        const float top = 1 + spacing * static_cast<float>(shelf);
        site.Box({width, 1.5f, depth}, {0, top - 1.5f, depth / 2}, wood, timber);
        if (shelf == 4) break;
        // Books fill the left part of even shelves and the right part of odd ones, so the rest of
        // the shelf stays open.
        const float from = shelf % 2 == 0 ? -30 : -4;
        Shape row;
        for (float x = from; x < from + 32;) {
            const float thickness = rng.Range(2.f, 3.6f), height = rng.Range(7.5f, 10.5f);
            const Shape spine =
                RoundedBox({thickness - 0.15f, height, 7}, bindings[rng.Range(0, std::size(bindings))], 0);
            row += spine.Banded(gold, height * 0.2f, height * 0.28f).Standing().At(x + thickness / 2, top, 5);
            x += thickness;
        }
        site.Put(row);
        // One block does for the whole row. It is 34 wide because the last book starts before 32
        // but may end beyond it.
        site.Block({34, 10, 7}, {from + 17, top, 5});
    }
    site.Ledges({-22, 0, depth}, 53);
    site.FairyLights({-width / 2, 53, depth + 0.5f}, {width / 2, 53, depth + 0.5f}, 3);
    site.Put(Ball(4.2f, sky).Mottled(green, 3).At(18, 20, 6) + Cone(2.5f, 2.5f, gold, 0.5f).At(18, 15.2f, 6), china);
}

void FloorLamp(const Site& site) {
    site.Solid(Cone(7, 2, gold, 5).Standing(), china);
    site.Put(Cylinder(0.8f, 46, gold).Standing() + Cone(11, 14, candle, 6).Glowing(0.9f).At(0, 50, 0), china);
    site.Post(1, 44);
    site.Lamp({0, 38, 0}, candle, 75, 0.55f);
}

/// Faces +z. The keyboard is the step up to the lid.
void Piano(const Site& site) {
    site.Box({56, 33, 12}, {0, 0, 6}, cocoa, china, 1);
    site.Box({56, 3.5f, 11}, {0, 15, 16}, cocoa, china, 0.8f);
    for (const float side : {-1, 1}) site.Box({3, 15, 3}, {side * 25, 0, 19}, cocoa, china);
    // 21 white keys, 2.4 apart, run from -24 to 24.
    Shape keys = RoundedBox({2.2f, 0.8f, 8}, white, 0).At(-24, 18.7f, 17).Repeated(21, {2.4f, 0, 0});
    // Black keys sit halfway between two white ones. Leaving out 2 and 6 gives the usual groups of
    // two and three, and 16.8 is one octave of seven white keys.
    for (const float key : {0, 1, 3, 4, 5})
        keys += RoundedBox({1.2f, 1, 4.6f}, ink, 0).At(-22.8f + 2.4f * key, 19.3f, 15).Repeated(3, {16.8f, 0, 0});
    site.Put(keys + RoundedBox({16, 9, 0.4f}, cream, 0).Striped(stone, 0.8f).Turned(-10, 0, 0).At(0, 26, 13), china);
    site.Ledge({18, 31.5f, 12});
    site.Ledge({18, 25.5f, 12});
    Candle(site.At({-20, 33, 6}), 6);

    // Begins the climb to the lid: the two books reach 5, the cushioned stool 12, the keyboard
    // 18.5, the ledges 25.5 and 31.5, and the lid is at 33.
    const Site stool = site.At({0, 0, 33});
    Table(stool, {22, 12}, 10.5f, cocoa);
    stool.Box({21, 1.5f, 11}, {0, 10.5f, 0}, berry, wool, 0.7f);
    BookPile(stool.At({19, 0, 3}), 2, 4);
}

void CoffeeTable(const Site& site) {
    Table(site, {44, 24}, 10, wood);
    Mug(site.At({-13, 10, 3}, 40), red);
    const Shape biscuit = Cylinder(1.8f, 0.7f, dough).Mottled(cocoa, 0.8f);
    site.Put(Cone(4.5f, 0.8f, white, 6).Standing().At(9, 10, -1) + biscuit.At(2.4f, 0, 0).Around(4).At(9, 11.1f, -1),
             china);
    // Beside the table, not on it: 5 high, it is a halfway step to the top at 10.
    BookPile(site.At({30, 0, -3}), 2, 0);
}

void Rug(const Site& site, Vec2 size, Color color, Color border) {
    site.Put(RoundedBox({size.x, 0.2f, size.y}, border, 0).At(0, 0.05f, 0), wool);
    // Lies 0.07 above the border piece, for two flat tops at one height would flicker. Being 10
    // smaller, it leaves a rim 5 wide.
    site.Put(RoundedBox({size.x - 10, 0.2f, size.y - 10}, color, 0).At(0, 0.12f, 0),
             {.pattern = Pattern::Plaid, .patternSize = 18, .patternColor = border});
}

/// An oval rag rug braided in rings of the room's colours, where the winners line up before the fire.
void HearthRug(const Site& site) {
    constexpr Color rings[] = {berry, cream, pine, gold, berry, cream, pine, gold, berry};
    Shape rug;
    // Nine ovals are stacked from the largest to the smallest, shrinking from 28 by 15 to 5.6 by
    // 3, and each lies 0.02 higher so that it shows. The count goes up in the last use, after
    // share has been worked out.
    for (int ring = 0; const Color color : rings) {
        const float share = 1 - 0.1f * static_cast<float>(ring);
        rug += Cylinder(1, 0.2f, color, 0)
                   .Scaled(28 * share, 1, 15 * share)
                   .At(0, 0.05f + 0.02f * static_cast<float>(ring++), 0);
    }
    site.Put(rug, wool);
}

} // namespace

void BuildLounge(Scene& scene) {
    const Site room(scene);
    Rug(room.At({-88, 0, 8}), {84, 76}, navy, cream);
    Fireplace(room.At(hearth, 180));
    HearthRug(room.At(hearth + Vec3{0, 0, -35}));
    Sofa(room.At({-88, 0, -46}), 3, red);
    Sofa(room.At({-128, 0, 78}, 135), 1, teal);
    CoffeeTable(room.At({-88, 0, 14}));
    // A ruler from the front of the red sofa to the coffee table, whose near edge is at z 2 and
    // whose top is at 10.
    room.Plank({-100, 11, -34}, {-100, 10, 3}, 5, yellow,
               {.pattern = Pattern::Bands, .patternSize = 1.5f, .patternColor = caramel});
    BookPile(room.At({-72, 0, -24}), 2, 2);
    BookPile(room.At({-104, 0, 62}), 2, 5);
    Bookcase(room.At({-halfWidth, 0, -22}, 90));
    Piano(room.At({-112, 0, -halfDepth}));
    FloorLamp(room.At({-146, 0, 108}));
    FloorLamp(room.At({-36, 0, -52}));
}

} // namespace tolvenar::home
