/*
 * Lists the ride templates and stands rides on the ground.
 */
#include "content/vehicles/Rides.h"

namespace tolvenar {

// Call it only once the program is running: the templates are globals of other source files, whose
// order of initialisation is not fixed.
List<Template> rides::All() {
    return {tank,       baubleTank, mech,           car,     gunCar, remoteControlCar, teddyBear, dinosaur,
            nutcracker, squirrel,   flyingSquirrel, fighter, bomber, helicopter,       saucer,    unicorn,
            narwhal,    cannon,     lighthouse,     train};
}

SceneObject& PlaceRide(Scene& scene, const Template& ride, Vec3 ground, float yaw) {
    SceneObject& placed = scene.Place(ride, ground, Quat::Yaw(yaw));
    // Needs a child named Model. A bear, 6 high, rises by 3.
    placed.Move(-placed.Find("Model")->LocalPosition()); // a ride's origin is its middle
    return placed;
}

} // namespace tolvenar
