/*
 * Puts a cannon on each castle emplacement, turned to face across x = 0.
 */
#include "content/maps/castles/CCTF.h"
#include "content/vehicles/Rides.h"

namespace tolvenar {

void PlaceCastleRides(Scene& scene) {
    for (const Vec3 tower : castles::cannonEmplacements) PlaceRide(scene, rides::cannon, tower, tower.x < 0 ? 90 : -90);
}

} // namespace tolvenar
