/*
 * Bakes meshes through a component that owns the result, and answers questions about them by size.
 * The bake starts when the component is constructed and is waited for in its OnCreate, which
 * enters the mesh in NavWorld. The queries look it up there and give an empty answer when there is
 * none.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavWorld.h"
#include "engine/navigation/bake/NavBaker.h"
#include "engine/scene/World.h"

namespace tolvenar {
namespace {

constexpr const char* surfaceName = "Navigation";

/// Holds a baked mesh for its scene, and puts it to use before the scene's agents are enabled.
class NavSurface : public Component {
public:
    NavSurface(const List<Ref<SceneObject>>& roots, const NavSettings& settings)
        : size(settings.size), bake(roots, settings) {}

    void OnCreate() override {
        // Blocks until the bake is done. The result is null when there was nothing to walk on.
        mesh = bake.Finish();
        NavWorld::meshes[static_cast<int>(size)] = mesh.get();
    }
    void OnDestroy() override { mesh.reset(); }

private:
    AgentSize size;
    NavBake bake;
    std::unique_ptr<NavMesh> mesh;
};

} // namespace

SceneStep Navigation::BakeStep(NavSettings settings) {
    // The settings are captured by value, because the step runs after this call has returned.
    return [settings](Scene& scene) { scene.Add(surfaceName).Add<NavSurface>(scene.Roots(), settings); };
}

void Navigation::Bake(const NavSettings& settings) {
    SceneObject::Create(surfaceName).Add<NavSurface>(World::Roots(), settings);
}

std::optional<Vec3> Navigation::Sample(Vec3 point, float radius, AgentSize size) {
    const NavMesh* const mesh = NavWorld::MeshFor(size);
    const auto found = mesh ? mesh->Nearest(point, radius) : std::nullopt;
    return found ? std::optional(found->position) : std::nullopt;
}

bool Navigation::CanReach(Vec3 from, Vec3 to, AgentSize size, float radius) {
    const NavMesh* const mesh = NavWorld::MeshFor(size);
    if (!mesh) return false;
    const auto start = mesh->Nearest(from, radius), end = mesh->Nearest(to, radius);
    // PathLength gives an optional, so a way of length 0 still counts as reachable.
    return start && end && mesh->PathLength(*start, *end);
}

List<Vec3> Navigation::Way(Vec3 from, Vec3 to, AgentSize size, float radius) {
    const NavMesh* const mesh = NavWorld::MeshFor(size);
    if (!mesh) return {};
    const auto start = mesh->Nearest(from, radius), end = mesh->Nearest(to, radius);
    return start && end ? mesh->Corners(*start, *end) : List<Vec3>();
}

List<Navigation::Link> Navigation::Links(AgentSize size) {
    const NavMesh* const mesh = NavWorld::MeshFor(size);
    return mesh ? mesh->links : List<Link>();
}

List<Vec3> Navigation::Triangles(AgentSize size) {
    const NavMesh* const mesh = NavWorld::MeshFor(size);
    return mesh ? mesh->Triangles() : List<Vec3>();
}

} // namespace tolvenar
