#include "game/characters/movement/DenyFloorFall.h"

#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/Layers.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "net/client/NetworkView.h"

namespace tolvenar {
namespace {

constexpr float lowestHeight = -25, returnHeight = 25;
/// A footing lies no further above its floor than this; a Santa's middle is 7.5 up when it stands.
constexpr float footingHeight = 10;

/// Whether the body's middle is inside a wall or a floor, where something pushed it. It would be pushed out again,
/// perhaps beyond the wall, so it is no place to come back to.
bool IsInScenery(Vec3 at) {
    constexpr float reach = 0.1f;
    return !Physics::OverlapSphere(at, reach, layers::ground, Triggers::Ignore).empty();
}

/// The nearest point to `at` over `area`, a little inside it, so that what falls from there passes through it.
Vec3 Within(const Bounds& area, Vec3 at) {
    constexpr float inside = 1;
    const Vec3 margin = Min(Vec3::one * inside, area.Size() * 0.5f);
    return Bounds{area.min + margin, area.max - margin}.Nearest(at);
}

/// Above the nearest ground that a big body walks on, or else a small one, whence it drops onto it.
std::optional<Vec3> AboveWalkableGround(Vec3 near) {
    constexpr float reach = 50;
    for (const AgentSize size : {AgentSize::Large, AgentSize::Small})
        if (const std::optional<Vec3> ground = Navigation::Sample(near, reach, size))
            return *ground + Vec3::up * footingHeight;
    return std::nullopt;
}

} // namespace

bool DenyFloorFall::HasFloorBelow(Vec3 from, float depth) const {
    for (float left = depth; left > 0;) {
        const RaycastHit hit = Physics::Raycast(from, Vec3::down, left, Physics::defaultRayLayers, Triggers::Ignore);
        if (!hit) return false;
        // Neither its own body nor what it passes through, such as a wall that holds back the Santa alone.
        const SceneObject& struck = hit.collider->object;
        if (!struck.IsWithin(object) && Physics::LayersMeet(object.GetLayer(), struck.GetLayer())) return true;
        constexpr float past = 0.01f; // beyond it
        from = hit.point + Vec3::down * past;
        left -= hit.distance + past;
    }
    return false;
}

void DenyFloorFall::OnCreate() {
    netView = object.Get<NetworkView>();
    rb = object.Get<RigidBody>();
    walker = object.Get<RigidbodyMovement>();
}

void DenyFloorFall::OnFrame() {
    // Every machine notes where it stood, as a bot passes to a new master. Just after a leap or a teleport, the walker
    // may still tell of the ground that it left, so the floor must be there too. Until it has stood anywhere, where it
    // came into play will do, as a spawn point is a place to stand.
    const Vec3 at = object.Position();
    if (at.y >= lowestHeight) {
        const bool stands = walker && walker->grounded && HasFloorBelow(at, footingHeight) && !IsInScenery(at);
        if (stands || !footing) footing = at;
        if (stands) returnAbove.reset(), putBack = false;
    }
    // Asked each frame for the same reason.
    if (!netView->IsMine() || at.y >= lowestHeight) return;
    const Vec3 above = (returnAbove ? Within(*returnAbove, at) : at).WithY(returnHeight);
    const bool overTheMap = returnAbove || HasFloorBelow(above, returnHeight - lowestHeight);
    // Beside the map it would only fall again, for good: it goes back to where it last stood. Fallen again before it
    // stood anywhere, it had stood where it cannot stay, as on a slope outside a wall, and goes to ground nearby.
    if (overTheMap || !footing) {
        object.SetPosition(above);
    } else {
        const std::optional<Vec3> ground = putBack ? AboveWalkableGround(*footing) : std::nullopt;
        object.SetPosition(ground.value_or(*footing + Vec3::up));
        putBack = true;
    }
    // It drops straight onto the floor that was looked for. Still falling as fast as it came, it would go through
    // that floor, and faster each time; still drifting, it would miss it.
    if (rb) rb->SetVelocity(Vec3::zero);
}

} // namespace tolvenar
