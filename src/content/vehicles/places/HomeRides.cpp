/*
 * Sets out the home rides at fixed points on height 0, with a turn in degrees for each. The train
 * alone is given no position, since its cars are placed on a circle about its origin.
 */
#include "content/vehicles/Rides.h"

namespace tolvenar {

void PlaceHomeRides(Scene& scene) {
    scene.Place(rides::train);
    PlaceRide(scene, rides::tank, {-42, 0, -28}, 60);
    PlaceRide(scene, rides::baubleTank, {52, 0, -66}, -20);
    PlaceRide(scene, rides::mech, {-76, 0, 54}, 130);
    PlaceRide(scene, rides::gunCar, {-52, 0, -66}, 90);
    PlaceRide(scene, rides::car, {80, 0, -20}, -60);
    PlaceRide(scene, rides::remoteControlCar, {-34, 0, 46}, 100);
    PlaceRide(scene, rides::teddyBear, {-24, 0, 80}, 200);
    PlaceRide(scene, rides::dinosaur, {36, 0, 36}, 130);
    PlaceRide(scene, rides::nutcracker, {-140, 0, 44}, 110);
    PlaceRide(scene, rides::squirrel, {-42, 0, -104}, 0);
    PlaceRide(scene, rides::flyingSquirrel, {108, 0, 6}, -90);
}

} // namespace tolvenar
