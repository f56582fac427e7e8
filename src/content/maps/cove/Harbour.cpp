/*
 * Builds the man-made part of the cove: the galleon, the pier, the wreck, the huts and the cargo.
 * BuildHarbour places each piece on the island, while HullShape and MastShape supply the ships'
 * forms, the galleon's and the wreck's alike. Pier, galleon, raft and rope bridge have to meet one
 * another, so their numbers depend on each other even across functions.
 */
#include "content/maps/Props.h"
#include "content/maps/cove/BixelCove.h"

namespace tolvenar::cove {
namespace {

using namespace palette;
using namespace props;

// Gives the right half from bow (z = 36) to stern (z = -28). Both ends lie on x = 0, so the
// mirrored half closes without a gap. The hull and the galleon's planking share it.
Outline2D DeckOutline() {
    return SymmetricOutline({{0, 36}, {6, 28}, {10, 17}, {11, 4}, {11, -16}, {9, -28}, {0, -28}});
}

/// A biscuit over crossed candy canes.
Shape PirateFlag() {
    const Shape bone = RoundedBox({6.5f, 0.6f, 0.4f}, white, 0).Turned(0, 0, 32).Mirrored();
    const Shape face =
        Cylinder(1.8f, 0.6f, biscuit).Turned(90, 0, 0) + ButtonEyes(0.35f, 0.7f).At(0, 0.3f, 0.3f).Around(2);
    // The shift leaves the flag's edge 0.4 from x = 0, so turning the flag swings it round the
    // mast.
    return (RoundedBox({10, 6.5f, 0.2f}, ink, 0) + bone + face.Detail(0.6f)).At(5.4f, 0, 0);
}

void Galleon(const Site& site) {
    site.Solid(HullShape(darkWood, red), boards);
    // Slightly smaller than the hull, so that a rim shows all round.
    site.Put(Slab(DeckOutline(), 0.2f, paleWood, 0).Turned(90, 0, 0).Scaled(0.96f, 1, 0.98f), boards);
    const Shape gun =
        Lathe({{1.3f, 0}, {1, 3}, {1.3f, 3.2f}, {0.7f, 3.3f}, {0, 2}}, coal, 8) + Torus(1.6f, 0.3f, gold).Detail(0.5f);
    site.Put(gun.Turned(0, 0, -90).At(10.2f, -3.4f, -14).Repeated(3, {0, 0, 10}).Mirrored() +
             Tube({{0, -1, 32}, {0, 6, 48}}, {1, 0.4f}, wood));
    for (const float side : {-1, 1}) {
        // The rails leave z = -2 to 14 open on both sides. The pier's gangplank arrives there, at
        // z = 6 on the ship.
        Fence(site, {side * 10.4f, 0, -14}, {side * 10.4f, 0, -2}, red);
        Fence(site, {side * 9.8f, 0, 14}, {side * 2, 0, 33}, red);
    }

    site.Box({19, 6, 13}, {0, 0, -21.5f}, red, boards, 0.3f);
    site.Box({21, 0.8f, 15}, {0, 5.6f, -21.5f}, paleWood, boards, 0.3f);
    // Around comes before the last shift so that the second set of windows lands on the cabin's
    // opposite wall; the other way round it would turn about the ship's origin.
    site.Put(LitWindow(1.5f).At(-5.5f, 3, 6.5f).Repeated(3, {5.5f, 0, 0}).Around(2).At(0, 0, -21.5f));
    const Shape wheel = Torus(2, 0.3f, wood) + Capsule({0, 0, 0}, {0, 0, 2.9f}, 0.2f, gold).Around(8);
    site.Put(wheel.Detail(0.5f).Turned(90, 0, 0).At(0, 9.4f, -16));
    Lantern(site.At({0, 6.4f, -27.5f}), 5);

    site.At({0, 0, -1}).Put(MastShape(50, cream, red) + PirateFlag().Turned(0, 60, 0).At(0, 47, 0));
    // The post stands in for the mast alone, at the mast's foot radius, without the sails.
    site.Post(1.2f, 50, {0, 0, -1});
    site.At({0, 0, 20}).Put(MastShape(38, cream, teal));
    site.Post(1.2f, 38, {0, 0, 20});
    // At 27 the nest fits between the lower yard at 26 and the foot of the upper sail at 31, and
    // it sits behind the mast, clear of the canvas.
    site.Solid(Cylinder(4.6f, 1.4f, wood).Banded(gold, 0, 0.4f).At(0, 27, -3), boards); // the crow's nest
    Bunting(site, {0, 49, -1}, {0, 37, 20}, 1);
    Bunting(site, {0, 37, 20}, {0, 6, 47}, 2);
    Bunting(site, {0, 49, -1}, {0, 12, -27}, 2);
}

void Pier(const Site& island) {
    constexpr float x = -4, height = 4.6f;
    // Three decks of 20 meet end to end and cover z = -50 to -110, where the planks below take
    // over.
    for (const float z : {-60, -80, -100}) Deck(island.At({x, 0, z}), {13, 20}, height, paleWood);
    // The foot starts 0.3 under the sand, so there is no step at its edge.
    island.Plank({x, land - 0.3f, -38}, {x, height, -50}, 13, paleWood, boards);
    island.Plank({x, height, -110}, {x, 1.6f, -123}, 9, paleWood, boards);
    // Both ends are at z = -102, so the gangplank goes straight across while it climbs from 4.6 to
    // the deck at 10.
    island.Plank({x + 3, height, -102}, galleon + Vec3{-10.5f, 0, -6}, 9, wood, boards);
    Barrel(island.At({x - 3.5f, height, -76}));
    Lantern(island.At({x - 5.5f, height, -108}), 9);
    Lantern(island.At({x + 5.5f, height, -52}), 9);
}

/// Its stern lies keel up, and behind its ribs a Bixel is out of a Santa's way.
void Wreck(const Site& site) {
    constexpr Color driftwood = Color::Hex(0x8a8078);
    // The wreck is one hull in two pieces. The cuts reach past bow and stern and leave out the
    // middle from -14 to 4, where the ribs stand.
    site.Solid(HullShape(driftwood, teal).Cut(4, 40, Vec3::forward).Turned(-16, 0, 18).At(0, 5, 6), boards);
    site.Solid(HullShape(driftwood, teal).Cut(-30, -14, Vec3::forward).Turned(8, 10, 172).At(0, -3, -10), boards);
    const Shape rib =
        Tube({{6, -1, 0}, {8, 5, 0}, {6, 10, 0}, {1.5f, 12.5f, 0}}, {1, 0.9f, 0.6f}, darkWood).Detail(0.5f);
    for (const float z : {-18, -12, -6, 0, 6}) site.At({0, 0, z}).Terrain(rib.Mirrored());
    site.Put(MastShape(30, silver, mint).Turned(-12, 0, 24).At(0, 6, 20));
}

void Huts(const Site& island) {
    constexpr Color thatch = Color::Hex(0xe8bf62);
    const Site tavern = island.At({96, land, -14}, 275);
    Deck(tavern, {34, 30}, crawlDeckHeight);
    Cottage(tavern.At({0, crawlDeckHeight, -4}), {26, 12, 18}, {coral, teal});
    Barrel(tavern.At({-13, crawlDeckHeight, 10}));

    constexpr float loft = 11;
    const Site lookout = island.At({82, land, 26}, 215);
    Deck(lookout, {26, 26}, loft);
    Cottage(lookout.At({0, loft, -3}), {16, 10, 15}, {teal, thatch});
    lookout.Ledges({-6, 0, 13}, loft, teal);
    Crate(lookout.At({7, 0, 17}, 10), 5.5f);

    const Site store = island.At({46, land, 12}, 180);
    Deck(store, {14, 14}, loft);
    store.Solid(Lathe({{0, 0}, {11, 0}, {0, 6}}, white, 12).Wedged(red, 6).At(0, loft + 9, 0));
    store.Put(Cylinder(0.4f, 9, darkWood).At(0, loft + 4.5f, 0));
    // These ends are in the island's coordinates, so land is added to the loft. The lookout and
    // the store share that loft height, which keeps the bridge level.
    RopeBridge(island, {53, land + loft, 14}, {69, land + loft, 21});
    Bunting(island, {46, land + loft + 9, 12}, {90, 28, -14});

    Cottage(island.At({60, land, -56}, 330), {18, 10, 16}, {yellow, red});
    Campfire(island.At(campfire));
}

void Cargo(const Site& site) {
    Crate(site, 5.5f);
    Crate(site.At({6.2f, 0, 0.5f}, 8), 5.5f, wood);
    // Raised by 5.5, the height of the crate beneath it.
    Crate(site.At({5.6f, 5.5f, 0.3f}, -12), 5);
    Barrel(site.At({2, 0, 6.2f}));
}

void Anchor(const Site& site) {
    const Shape arm = Tube({{0, 0, 0}, {5, 1.4f, 0}, {8, 6, 0}}, {1.3f, 1.1f, 0.8f}, steel) +
                      Cone(2, 4, steel).Turned(0, 0, -20).At(8.4f, 7, 0);
    const Shape anchor = arm.Mirrored() + Capsule({0, 0, 0}, {0, 19, 0}, 1.1f, steel) +
                         Capsule({-5, 16, 0}, {5, 16, 0}, 0.9f, wood) +
                         Torus(2.2f, 0.6f, gold).Turned(90, 0, 0).At(0, 21.5f, 0);
    site.Terrain(anchor.Detail(0.6f).Turned(0, 0, 14), polished);
}

} // namespace

// The outline is laid flat with its top at height 0, and the warp narrows it downwards. Halfway
// down, at -6, the width is 0.89 of the deck's; at the keel it is 0.55, or about 12 of 22, and the
// length is 0.8. Nothing changes at height 0, so the deck planking still fits, and since heights
// are kept, the bands stay level.
Shape HullShape(Color planks, Color stripe) {
    constexpr float depth = 12;
    return Slab(DeckOutline(), depth, planks, 0)
        .Turned(90, 0, 0)
        .At(0, -depth / 2, 0)
        .Banded(planks * 0.8f, -depth - 1, -8)
        .Banded(stripe, -5.2f, -1.6f)
        .Banded(gold, -1.6f, -0.9f)
        .Warped([](Vec3 at) {
            const float down = at.y * at.y / (depth * depth);
            return at * Vec3{1 - 0.45f * down, 1, 1 - 0.2f * down};
        });
}

// Both sails are one canvas of size 1, scaled. For a height of 50 they hang from 26 down to 13 and
// from 42 down to 31.
Shape MastShape(float height, Color sail, Color stripe) {
    // Dicing has to come before the warp, because a flat sheet has no points in its middle to push
    // out. The belly is 0.3 in the middle and 0 at the corners, and it deepens with the sail's
    // drop.
    const Shape canvas =
        RoundedBox({1, 1, 0.01f}, sail, 0)
            .Striped(stripe, 0.2f, Vec3::right)
            .Glowing(0.35f)
            .Diced(0.25f)
            .Warped([](Vec3 at) { return at + Vec3::forward * (0.3f - at.y * at.y * 0.9f - at.x * at.x * 0.3f); });
    const auto square = [&](float width, float drop, float top) {
        return canvas.Scaled(width, drop, drop).At(0, top - drop / 2, 0.6f) +
               Capsule({-width * 0.55f, top, 1}, {width * 0.55f, top, 1}, 0.45f, darkWood).Detail(0.5f);
    };
    return Lathe({{1.2f, 0}, {0.6f, height}, {0, height + 1}}, wood, 8) +
           square(height * 0.52f, height * 0.26f, height * 0.52f) +
           square(height * 0.38f, height * 0.22f, height * 0.84f);
}

void BuildHarbour(Scene& scene) {
    const Site island(scene);
    // The half turn points the bow south, so the ship's own +z is the island's -z.
    Galleon(island.At(galleon, 180));
    Pier(island);
    // The wreck lies on sloping sand, so its height is looked up instead of using land.
    Wreck(OnGround(island, -114, -32, 200));
    Huts(island);
    Cargo(island.At({12, land, -34}, 20));
    Cargo(island.At({-76, land, -8}, 130));
    Cargo(island.At({2, land, 108}, 0));
    Barrel(island.At(stowawayBarrel));
    Anchor(island.At({16, land, -14}, 20));
}

} // namespace tolvenar::cove
