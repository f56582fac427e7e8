/*
 * Furnishes the ship from the map's own spots and a few written-out points, all as single items.
 */
#include "content/items/places/ItemPlaces.h"
#include "content/maps/ship/SantaShip.h"

namespace tolvenar {

void PlaceShipItems(Scene& scene) {
    using namespace items;
    using namespace ship;
    for (const Vec3 spot : healSpots) PlaceItem(scene, healStation, spot);
    // Spots 3, 5, 6 and 7 are taken by the items below, so that no two share one of the first
    // eight.
    PlaceItems(scene, presentBox, {itemSpots[0], itemSpots[1], itemSpots[2], itemSpots[4]});
    PlaceItems(scene, presentBox, {{-19, 0, 52}, {27, 0, -24}});
    PlaceItem(scene, shotgun, itemSpots[3]);
    PlaceItem(scene, jackInTheBox, itemSpots[5]);
    PlaceItem(scene, hangGlider, itemSpots[6]);
    // The deck's height comes from the map, so the bow stays on it if the deck is raised.
    PlaceItem(scene, bow, {-12, quarterdeck, -76});
    PlaceItem(scene, jetpack, itemSpots[7]);
    PlaceItem(scene, hockeyStick, {-20, 0, 30});
    PlaceItem(scene, grenade, {12, 0, -42});
}

} // namespace tolvenar
