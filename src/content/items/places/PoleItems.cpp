/*
 * Furnishes the pole map with single items. Most points have a height of 4 and a few have 0 or
 * much more, so the height matters as much as the place when one is moved.
 */
#include "content/items/places/ItemPlaces.h"
#include "content/maps/pole/NorthPole.h"

namespace tolvenar {

void PlacePoleItems(Scene& scene) {
    using namespace items;
    // The spots come from the map itself, so the piles follow when it moves them.
    for (const Vec3 spot : pole::snowballPiles) PlaceItem(scene, snowballPile, spot);
    PlaceItems(scene, presentBox, {{-34, 4, 28}, {-8, 4, 7}, {0, 4, 76}, {76, 4, -72}, {123, 4, -23}});
    PlaceItems(scene, presentBox, {{-90, 0, 31}, {-62, 4, -72}, {-40, 4, -104}, {78, 4, 24}});
    PlaceItems(scene, healStation, {{104, 4, -10}, {-40, 4, 56}, {-30, 4, -70}, {-126, 4, -28}});
    PlaceItem(scene, spring, {20, 4, 68}, -20);

    PlaceItems(scene, hockeyStick, {{-98, 0, 8}, {-72, 0, 14}});
    PlaceItem(scene, fireBow, {-58, 4, -40});
    PlaceItem(scene, staff, {40, 4, 28});
    PlaceItem(scene, flameThrower, {20, 4, -100});
    PlaceItem(scene, fireFlower, {72, 4, -20});
    PlaceItem(scene, spinner, {-24, 4, 58});
    PlaceItem(scene, lightBulb, {18, 4, 44});
    // Given at 34 so that it settles on something high up and not on the ground beneath.
    PlaceItem(scene, hangGlider, {-104, 34, 104});
    PlaceItem(scene, gloves, {-36, 4, -16});
    PlaceItem(scene, goldenBoots, {100, 4, -104});
    PlaceItems(scene, candyCaneSpear, {{-4, 4, -32}, {56, 4, 4}});
}

} // namespace tolvenar
