#pragma once

#include "engine/scene/Scenes.h"

/// A clearing in the winter woods at sunrise, level at height 0. The Bixel's course leads north (+z) from the gate to
/// the village green, and Santa's lessons lie round the tree beyond it.
namespace tolvenar::tutorial {

inline constexpr float gladeRadius = 112;
inline constexpr Vec3 bixelSpawn{0, 2.2f, -84}, santaSpawn{0, 7.8f, 22};
inline constexpr Vec3 tree{0, 0, 90};
/// The other firs inside the glade, by x and z.
inline constexpr Vec2 firs[] = {{-34, -72}, {40, -66}, {-62, -44}, {70, -36}, {-84, -12}, {-36, 98}, {40, 98}};

// The Bixel's course, by where each goal stands.
inline constexpr Vec3 gateway{0, 0, -58}, parcelTop{0, 5, -36}, towerTop{-24, 14, -10}, crossroads{8, 0, -10},
    crawlway{38, 0, -4};
/// The tower is turned so that the face with its bars looks back at the present, where the climber comes from.
inline constexpr float towerYaw = 135;

List<SceneStep> Steps();

void BuildGlade(Scene& scene);
void BuildLessons(Scene& scene);

} // namespace tolvenar::tutorial
