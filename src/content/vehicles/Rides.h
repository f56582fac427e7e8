#pragma once

#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

namespace tolvenar {

/// Everything that a Bixel can ride.
namespace rides {

extern const Template tank, baubleTank, mech, car, gunCar, remoteControlCar;
extern const Template teddyBear, dinosaur, nutcracker, squirrel, flyingSquirrel;
extern const Template fighter, bomber, helicopter, saucer, unicorn, narwhal;
extern const Template cannon, lighthouse;
/// The engine and its wagons, on a turntable that takes them round the track. It belongs on the world's origin.
extern const Template train;

List<Template> All();

} // namespace rides

/// Stands a ride on the ground at that point, facing `yaw`.
SceneObject& PlaceRide(Scene& scene, const Template& ride, Vec3 ground, float yaw = 0);

// Each map's rides.
void PlaceHomeRides(Scene& scene);
void PlacePoleRides(Scene& scene);
void PlaceCoveRides(Scene& scene);
void PlaceCastleRides(Scene& scene);
void PlaceEasterRides(Scene& scene);

} // namespace tolvenar
