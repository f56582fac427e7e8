#pragma once

#include "content/art/Palette.h"
#include "engine/render/Material.h"
#include "engine/render/shapes/Shape.h"
#include "engine/scene/Scenes.h"

// Things that move Bixels, for `Scene::Place`. Each stands on its position; offsets are in its own space.

namespace tolvenar {

/// Eleven units across and two high. It throws a Bixel `speed` squared over 160 units up: 62 at 100, 30 at 70.
Template TrampolineOf(Color rim = palette::red, float speed = 100);
/// A fan under a grate, eight units across, whose air lifts a Bixel to `height` and about four units more.
Template AirVentOf(float height, Color rim = palette::copper);
/// A glowing strip, seven units wide, that shoves a Bixel along its +x. Lay it on the ground or on a slope.
Template SlideOf(Color arrows = palette::yellow);
/// A solid deck with its top at height 0 that travels to `travel` and back, `seconds` each way, and takes along
/// whoever stands on it. Bots do not ride it.
Template MovingPlatformOf(Shape deck, Vec3 travel, float seconds = 3, SharedMaterial material = {});
/// Aims along +z. A Bixel that steps on the mat behind it is shot to `landing`, a point on the ground.
Template LaunchCannonTo(Vec3 landing, float seconds = 3);
/// The same, aimed from one point of the world at another.
SceneObject& PlaceLaunchCannon(Scene& scene, Vec3 position, Vec3 landing, float seconds = 3);
/// A box of `size` from which Bixel bots are sent to one of `spots`, which are on the ground.
Template BotRescueOf(Vec3 size, List<Vec3> spots);
/// A ring that tumbles about its x axis; only to be seen.
Template HoopOf(float radius, Color color, float speed = 180);
/// Lays the toy train's track round the world's origin.
Template TrainTrack();

} // namespace tolvenar
