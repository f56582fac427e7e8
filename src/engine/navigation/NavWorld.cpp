/*
 * Finds meshes by size and steps the agents, whose list must not change during the loop.
 */
#include "engine/navigation/NavWorld.h"

#include "engine/navigation/NavAgent.h"

namespace tolvenar {

NavMesh* NavWorld::MeshFor(AgentSize size) { return meshes[static_cast<int>(size)].Get(); }

void NavWorld::Step(float seconds) {
    if (seconds <= 0) return;
    for (NavAgent* agent : agents) agent->Step(seconds);
}

} // namespace tolvenar
