/*
 * Lays out a map with two equal halves: everything goes down through PlacePair, so each line puts
 * two things on the map and needs a spot on one side only.
 */
#include "content/items/places/ItemPlaces.h"
#include "content/maps/castles/CCTF.h"

namespace tolvenar {

void PlaceCastleItems(Scene& scene) {
    using namespace items;
    using namespace castles;
    PlacePair(scene, healStation, {-124, 0, -24});
    PlacePair(scene, healStation, healSpots[2]);
    PlacePair(scene, presentBox, itemSpots[0]);
    PlacePair(scene, bow, itemSpots[2]);
    PlacePair(scene, presentBox, itemSpots[4]);
    PlacePair(scene, staff, itemSpots[6]);
    PlacePair(scene, presentBox, itemSpots[8]);
    PlacePair(scene, presentBox, {-65, 0, -53});
    PlacePair(scene, lightSword, {-40, 0, 48});
    PlacePair(scene, smokeGrenade, {-66, 0, -72});
    PlacePair(scene, grenade, {-104, 0, 24});
    // The partner lands at {58, 0, 28} with a yaw of 90, so both springs face alike relative to
    // their own half.
    PlacePair(scene, spring, {-58, 0, -28}, -90);
}

} // namespace tolvenar
