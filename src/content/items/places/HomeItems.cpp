/*
 * Furnishes the home map with single items at written-out points, starting with the star tree and
 * the mystery present, then the presents and stations, then the weapons and wearables.
 */
#include "content/items/places/ItemPlaces.h"

namespace tolvenar {

void PlaceHomeItems(Scene& scene) {
    using namespace items;
    // These two go straight to the scene and not through PlaceItem, so they get no headroom and no
    // settling: they stand exactly where they are put.
    scene.Place(starTree);
    scene.Place(mysteryPresent, {30, 0, -62});
    PlaceItems(scene, presentBox, {{-38, 0, -8}, {38, 0, 6}, {-15, 0, 34}, {10, 12, 48}}); // round the tree
    PlaceItems(scene, presentBox, {{-66, 0, 20}, {-88, 0, -25}, {-102, 0, -68}});
    PlaceItems(scene, presentBox, {{58, 0, -50}, {103, 0, -16}, {116, 0, 48}});
    PlaceItems(scene, healStation, {{-138, 0, 26}, {14, 0, -76}, {50, 0, 100}, {124, 0, -18}});
    PlaceItem(scene, toaster, {96, 0, 12}, -90);
    PlaceItem(scene, spring, {50, 0, 28}, 90);

    PlaceItem(scene, bow, {-82, 0, -68});
    PlaceItem(scene, slingshot, {-116, 0, -12});
    PlaceItem(scene, fireStaff, {-30, 0, 88});
    PlaceItem(scene, fireFlower, {-47, 0, -50});
    PlaceItem(scene, drumSticks, {-54, 0, -84});
    PlaceItem(scene, speaker, {-84, 0, -92});
    PlaceItem(scene, jackInTheBox, {-22, 0, -70});
    PlaceItem(scene, paddle, {-44, 0, 48});
    PlaceItem(scene, lightSword, {60, 0, -30});
    PlaceItem(scene, shotgun, {112, 0, -58});
    PlaceItem(scene, flameThrower, {124, 0, 84});
    PlaceItem(scene, lightBulb, {-40, 0, 8});
    // The height picks the surface. Settling starts a little above the given point, so 24 finds a
    // high place where 0 would find what lies below it.
    PlaceItem(scene, jetpack, {22, 24, 94});
    PlaceItem(scene, goldenHat, {-88, 10, 14});
    PlaceItems(scene, grenade, {{26, 0, 32}, {-26, 0, -30}});
    PlaceItems(scene, candyCaneSpear, {{-58, 0, 36}, {72, 0, -40}});
}

} // namespace tolvenar
