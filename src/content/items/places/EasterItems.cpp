/*
 * Mixes single items with pairs mirrored across the origin, using the map's own named spots where
 * it has them.
 */
#include "content/items/places/ItemPlaces.h"
#include "content/maps/easter/EasterLand.h"

namespace tolvenar {

void PlaceEasterItems(Scene& scene) {
    using namespace items;
    using namespace easter;
    // These spots are used as they stand, with no partner added across the origin.
    for (const Vec3 spot : healSpots) PlaceItem(scene, healStation, spot);
    // Four spots in pairs make eight presents.
    for (const Vec3 spot : {itemSpots[0], itemSpots[2], presentSpots[0], presentSpots[1]})
        PlacePair(scene, presentBox, spot);
    PlacePair(scene, fireFlower, itemSpots[4]);
    PlaceItem(scene, portalGun, itemSpots[6]);
    PlaceItem(scene, staff, itemSpots[7]);
    PlacePair(scene, slingshot, {-110, 0, 16});
    PlacePair(scene, paddle, {-10, 0, 40});
    PlacePair(scene, hangGlider, skyIsle);
}

} // namespace tolvenar
