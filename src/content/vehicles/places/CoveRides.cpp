/*
 * Puts the lighthouse ride on its rock, turned by -65 degrees.
 */
#include "content/maps/cove/BixelCove.h"
#include "content/vehicles/Rides.h"

namespace tolvenar {

void PlaceCoveRides(Scene& scene) { PlaceRide(scene, rides::lighthouse, cove::lighthouseRock, -65); }

} // namespace tolvenar
