#pragma once

#include "engine/navigation/Navigation.h"
#include "engine/physics/simulation/Broadphase.h"

#include <deque>

namespace tolvenar {

/// What a bake sees of a scene, which need not be alive yet.
class NavScenery {
public:
    std::vector<Vec3> points; // three to a triangle
    std::vector<bool> walkable;
    Bounds bounds;
    List<Navigation::Link> placedLinks;

    NavScenery(const List<Ref<SceneObject>>& roots, const NavSettings& settings);

    /// The first surface below `from`, within `depth`.
    std::optional<Vec3> Ground(Vec3 from, float depth) const;
    /// Whether nothing lies between the points.
    bool IsClear(Vec3 from, Vec3 to) const;

private:
    void Visit(const SceneObject& object, const NavSettings& settings, bool onBody);
    void Add(const physics::Shape& shape, float flattest);

    std::vector<std::shared_ptr<const physics::CookedMesh>> held; // the colliders may go before the bake is over
    std::deque<physics::Proxy> proxies;
    physics::Broadphase broadphase;
};

} // namespace tolvenar
