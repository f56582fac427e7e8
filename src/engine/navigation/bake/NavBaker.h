#pragma once

#include "engine/navigation/NavMesh.h"

namespace tolvenar {

/// Bakes the scenery on and below `roots`. Null when there is nothing to walk on.
std::unique_ptr<NavMesh> BakeNavMesh(const List<Ref<SceneObject>>& roots, const NavSettings& settings);

} // namespace tolvenar
