/*
 * Spreads single items over a map that has no mirrored halves, so each point stands for one item.
 */
#include "content/items/places/ItemPlaces.h"
#include "content/maps/cove/BixelCove.h"

namespace tolvenar {

void PlaceCoveItems(Scene& scene) {
    using namespace items;
    PlaceItems(scene, presentBox,
               {{-30, 5, 14}, {28, 5, 18}, {30, 5, -22}, {-52, 5, -24}, {88, 5, 8}, cove::westCliff});
    // A height of 5 is where the search for ground begins its count: the item starts three higher,
    // at 8, and settles from there.
    PlaceItems(scene, healStation, {{68, 5, -32}, {-62, 5, 12}, {0, 5, 36}});

    PlaceItem(scene, shotgun, {-36, 5, -40});
    PlaceItem(scene, slingshot, {44, 5, 2});
    PlaceItem(scene, fireBow, cove::eastCliff);
    PlaceItem(scene, spinner, {-45, 5, 15});
    PlaceItem(scene, speaker, {60, 5, 7});
    PlaceItem(scene, smokeGrenade, {-22, 5, -14});
    PlaceItem(scene, portalGun, {40, 5, 36});
    PlaceItem(scene, hangGlider, cove::skullTop);
    PlaceItem(scene, goldenGloves, {-76, 5, -2});
    PlaceItems(scene, grenade, {{10, 5, 4}, {84, 5, -36}});
}

} // namespace tolvenar
