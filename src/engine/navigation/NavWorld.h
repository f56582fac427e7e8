#pragma once

#include "engine/navigation/Navigation.h"

namespace tolvenar {

class NavAgent;
class NavMesh;

/// The meshes in use and the agents that are enabled. Both come and go with their scene objects.
class NavWorld {
public:
    static inline std::array<Ref<NavMesh>, 2> meshes; // by `AgentSize`
    static inline std::vector<NavAgent*> agents;

    static NavMesh* MeshFor(AgentSize size);
    /// Runs before the components' frame steps, so what they write to an agent's rotation is what shows.
    static void Step(float seconds);
};

} // namespace tolvenar
