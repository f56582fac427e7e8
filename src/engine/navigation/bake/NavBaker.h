#pragma once

#include "engine/navigation/NavMesh.h"

namespace tolvenar {

/// A bake of the scenery on and below some roots, as it is now. Most of the work goes on in the background.
class NavBake {
public:
    NavBake(const List<Ref<SceneObject>>& roots, const NavSettings& settings);
    ~NavBake();

    /// Waits for the background and does the rest; call it once. Null when there is nothing to walk on.
    std::unique_ptr<NavMesh> Finish();

private:
    struct Work;
    std::unique_ptr<Work> work;
};

} // namespace tolvenar
