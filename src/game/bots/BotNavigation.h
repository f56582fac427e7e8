#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace tolvenar {

class Health;
class NavAgent;

// How bots and creatures alike get about.

/// A random point of the mesh: within `searchRadius` of a spot within `range` of `around`, by default the agent.
std::optional<Vec3> FindWanderPoint(const NavAgent& agent, float range, float searchRadius,
                                    std::optional<Vec3> around = {});
/// Where the agent's object would stand on the nearest part of the mesh.
std::optional<Vec3> NearestStand(const NavAgent& agent);
/// Any living character of another team; absent when there is none.
Ref<Health> PickEnemyOf(int team);
/// A one-second jump that peaks three units above the straight line.
Routine LeapAlongArc(Ref<SceneObject> jumper, Vec3 start, Vec3 end);

} // namespace tolvenar
