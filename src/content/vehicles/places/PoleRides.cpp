/*
 * Lines up two fighters and a bomber on the -x side of the runway's start, facing -x, and puts a
 * helicopter on its pad, all raised by 0.3.
 */
#include "content/maps/pole/NorthPole.h"
#include "content/vehicles/Rides.h"

namespace tolvenar {

void PlacePoleRides(Scene& scene) {
    constexpr float west = -90;
    PlaceRide(scene, rides::fighter, pole::runwayStart + Vec3{-48, 0.3f, 5}, west);
    PlaceRide(scene, rides::fighter, pole::runwayStart + Vec3{-70, 0.3f, -5}, west);
    PlaceRide(scene, rides::bomber, pole::runwayStart + Vec3{-6, 0.3f, 0}, west);
    PlaceRide(scene, rides::helicopter, pole::helipad + Vec3::up * 0.3f, 30);
}

} // namespace tolvenar
