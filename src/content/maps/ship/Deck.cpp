/*
 * Furnishes the ship's deck: two rigged masts joined by a walkway, the sack, presents, a dinghy,
 * the helm and loose cargo. BuildDeck works in ship coordinates, with the bow towards +z, and
 * takes the masts and deck levels from named constants; the helpers build around the origin of the
 * Site they are given. Masts, their platforms, the walkway and the sack are marked as obstacles
 * for navigation, while gifts and the dinghy are not.
 */
#include "content/maps/ship/SantaShip.h"
#include "engine/physics/Collider.h"

namespace tolvenar::ship {
namespace {

using namespace palette;
using namespace props;

constexpr float mastHeight = 92, topRadius = 10;

// The object must already carry a collider; here it is what Post, Solid or Plank returned.
void KeepBotsOff(SceneObject& solid) { solid.Get<Collider>()->navRole = NavRole::Obstacle; }

/// Hangs from a yard at height 0, filled from astern.
Shape Sail(Vec2 size, Color stripe) {
    const auto fill = [size](Vec3 p) {
        // Both run from -1 to 1 across the centred cloth, with down at 1 along the top. The foot
        // comes out 8% wider and the head 8% narrower. The belly is deepest in the middle, 6.24
        // for a sail 24 high, half that at the sides, and 0 at head and foot.
        const float across = 2 * p.x / size.x, down = 2 * p.y / size.y;
        return Vec3{p.x * (1 - 0.08f * down), p.y,
                    p.z + size.y * 0.26f * (1 - down * down) * (1 - 0.5f * across * across)};
    };
    // Dicing adds the points that Warped moves; an undivided box would have none in the middle to
    // fill out.
    const Shape cloth = RoundedBox({size.x, size.y, 0.3f}, cream, 0).Diced(5).Striped(stripe, size.x / 7, Vec3::right);
    return cloth.Warped(fill).Glowing(0.25f).At(0, -size.y / 2, 2.5f) +
           Capsule({-size.x / 2, 0, 2}, {size.x / 2, 0, 2}, 0.9f, wood);
}

void Mast(const Site& site, Color stripe) {
    site.Put(Lathe({{4.4f, 0}, {4.4f, 1.6f}, {2.6f, 3}}, gold, 12) +
                 Cone(2.6f, mastHeight, white, 1.2f).Swirled(red, 5).Standing() +
                 Pennant(8, stripe).Turned(0, 90, 0).At(0, mastHeight - 1, 0),
             polished);
    KeepBotsOff(site.Post(2.6f, mastHeight));
    site.Put(Sail({62, 24}, stripe).At(0, 70, 0) + Sail({42, 14}, stripe).At(0, 87, 0)).castsShadow = false;

    const Site top = site.At({0, fightingTop, 0});
    KeepBotsOff(top.Solid(Lathe({{2, -5}, {topRadius, -1}, {topRadius, 0}, {0, 0}}, wood, 16), boards));
    top.Put(Torus(topRadius, 0.6f, gold), polished);
    top.Lamp({0, 7, 0}, candle, 30, 0.5f);
    for (const float side : {-1, 1}) site.FairyLights({side * topRadius, fightingTop, 0}, {side * 47, 5, 0}, 2);
}

void Gift(const Site& site, Vec3 size, Color paper, Color ribbon) {
    site.Put(WrappedPresent(size, paper, ribbon).Detail(0.6f).At(0, size.y / 2, 0), polished);
    site.Block(size);
}

/// The night's deliveries, between the masts.
void Sack(const Site& site) {
    const Shape bag = Lathe(Curved({{7, 0}, {11.5f, 5}, {10, 12}, {5, 17}, {7, 20}}), red, 16).Lumpy(0.7f, 5);
    site.Put(bag + Torus(5.4f, 0.8f, gold).At(0, 17, 0), {.pattern = Pattern::Knit, .patternSize = 10, .relief = 0.6f});
    site.Put(WrappedPresent({5, 5, 5}, sky, white).Turned(15, 20, 10).At(-2, 20.5f, 1) +
                 WrappedPresent({4, 6, 4}, yellow, green).Turned(-10, 50, -15).At(3, 21, -1) +
                 CandyCane(9).At(0, 18, -3),
             polished);
    KeepBotsOff(site.Post(10.5f, 18));
}

/// A boat on trestles, keel up, that a Bixel can crawl below.
void Dinghy(const Site& site) {
    const Shape shell = Dome(1, teal).Scaled(5.5f, 4, 12).Banded(cream, 0.5f, 1.3f) +
                        Disc(1, darkWood).Turned(180, 0, 0).Scaled(5.5f, 1, 12);
    site.Solid(shell.At(0, Site::crawlHeight, 0), boards);
    for (const float end : {-1, 1}) site.Box({7, Site::crawlHeight, 1.2f}, {0, 0, end * 8}, darkWood);
    site.CrawlSpace({11, 16});
}

void Helm(const Site& site) {
    // The spokes are 5 long and the rim is 3.6 out, so their ends become the handles.
    const Shape wheel =
        Torus(3.6f, 0.45f, wood) + Capsule({}, {0, 0, 5}, 0.35f, paleWood).Detail(0.6f).Around(8) + Ball(1, gold);
    site.Put(wheel.Turned(90, 0, 0).At(0, 7, -1.8f), polished);
    site.Box({3, 7.6f, 2.4f}, {}, darkWood, polished);
}

} // namespace

void BuildDeck(Scene& scene) {
    const Site ship(scene);
    Mast(ship.At({0, 0, mainMast}), red);
    Mast(ship.At({0, 0, foreMast}), green);
    // Each end runs 1 inside the rim of its platform, so no gap opens between them; foreMast must
    // lie ahead of mainMast.
    KeepBotsOff(ship.Plank({0, fightingTop, mainMast + topRadius - 1}, {0, fightingTop, foreMast - topRadius + 1}, 7,
                           paleWood, boards));
    // The landing is 2.1 thick and centred 1 below fightingTop, so its top comes 0.05 above that
    // level and does not coincide with the walkway.
    KeepBotsOff(ship.At({0, fightingTop - 1, (mainMast + foreMast) / 2}).Solid(Cylinder(8, 2.1f, wood), boards));
    Bunting(ship, {0, mastHeight - 2, foreMast}, {0, 20, 158});
    Bunting(ship, {0, mastHeight - 2, mainMast}, {0, quarterdeck + 5, -110});

    Sack(ship.At({0, 0, 12}));
    Gift(ship.At({-14, 0, 20}, 20), {8, 6, 8}, blue, white);
    Gift(ship.At({14, 0, 4}, -15), {7, 5.5f, 9}, purple, yellow);
    // The lower gift beside it, 5.5 high against 11, makes a step halfway up.
    Gift(ship.At({38, 0, 34}, 5), {11, 11, 11}, green, red);
    Gift(ship.At({38, 0, 44}, -10), {8, 5.5f, 8}, pink, white);
    Gift(ship.At({-33, 0, -102}, 8), {9, 9, 9}, teal, gold);
    Gift(ship.At({32, 0, -102}, -8), {9, 6, 9}, orange, cream);
    Dinghy(ship.At({-36, 0, 38}));
    Crate(ship.At({20, 0, -32}, 12), 6);
    Crate(ship.At({-22, quarterdeck, -68}, -10), 6);
    Barrel(ship.At({-22, 0, -36}));
    Barrel(ship.At({22, quarterdeck, -68}));
    Barrel(ship.At({0, forecastle, 82}));
    Helm(ship.At({0, quarterdeck, -68}));
    ship.Lamp({0, 22, -34}, candle, 60, 0.35f);
    ship.Lamp({0, 20, 60}, candle, 60, 0.35f);
}

} // namespace tolvenar::ship
