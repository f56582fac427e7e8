/*
 * Puts one saucer ride on its pad, giving no turn.
 */
#include "content/maps/easter/EasterLand.h"
#include "content/vehicles/Rides.h"

namespace tolvenar {

void PlaceEasterRides(Scene& scene) { PlaceRide(scene, rides::saucer, easter::saucerPad); }

} // namespace tolvenar
