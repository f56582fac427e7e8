#include "content/items/places/ItemPlaces.h"
#include "content/maps/easter/EasterLand.h"

namespace tolvenar {

void PlaceEasterItems(Scene& scene) {
    using namespace items;
    using namespace easter;
    for (const Vec3 spot : healSpots) PlaceItem(scene, healStation, spot);
    PlacePair(scene, presentBox, itemSpots[0]);
    PlacePair(scene, presentBox, itemSpots[2]);
    PlacePair(scene, presentBox, {-88, 0, -1});
    PlacePair(scene, presentBox, {-4, 0, -48});
    PlacePair(scene, fireFlower, itemSpots[4]);
    PlaceItem(scene, portalGun, itemSpots[6]);
    PlaceItem(scene, staff, itemSpots[7]);
    PlacePair(scene, slingshot, {-110, 0, 16});
    PlacePair(scene, paddle, {-10, 0, 40});
    PlacePair(scene, hangGlider, skyIsle);
}

} // namespace tolvenar
