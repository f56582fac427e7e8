#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

#include <optional>

namespace tolvenar {

/// Each size has a navigation mesh of its own.
enum class AgentSize { Small, Large };

/// Who walks a navigation mesh, and how far they leap. Links between ledges within these reaches are found by the
/// bake; a reach of zero leaves that kind out.
struct NavSettings {
    AgentSize size = AgentSize::Small;
    float radius = 1.2f, height = 4;
    float stepHeight = 1;
    float steepestSlope = 48; // degrees
    float jumpHeight = 6, dropHeight = 30, gapWidth = 8;
    /// Colliders count when they are solid, have no body, and lie on one of these.
    LayerMask layers = LayerMask::All();
    /// When not empty, only this part of the scene is baked. Set it where a sea or a plain runs far beyond the play.
    Bounds region;

    static NavSettings Small() { return {}; }
    static NavSettings Large() { return {AgentSize::Large, 4, 15, 2.5f, 48, 10, 40, 12}; }
};

/// A hand-placed leap from its object's position to `end`, for ways that the bake does not find by itself.
class JumpLink : public Component {
public:
    Vec3 end; // in the object's space
    bool twoWay = true;
    bool forLarge = true;

    explicit JumpLink(Vec3 end = {}, bool twoWay = true) : end(end), twoWay(twoWay) {}
};

/// The current scene's navigation meshes. Without a mesh of the size, nothing is found.
namespace Navigation {

/// A scene step that bakes one mesh from what the steps before it have built. The mesh lives as long as the scene.
SceneStep BakeStep(NavSettings settings);
/// Bakes from the objects that are in the game now.
void Bake(const NavSettings& settings);

/// The nearest point of the mesh within `radius`.
std::optional<Vec3> Sample(Vec3 point, float radius, AgentSize size = AgentSize::Small);
/// Whether an agent gets from one point to the other, links included. Each must lie within `radius` of the mesh.
bool CanReach(Vec3 from, Vec3 to, AgentSize size = AgentSize::Small, float radius = 5);
/// The corners of an agent's way from one point to the other, leaps included; empty when there is none.
List<Vec3> Way(Vec3 from, Vec3 to, AgentSize size = AgentSize::Small, float radius = 5);

struct Link {
    Vec3 start, end;
    bool twoWay = true;
};

/// The mesh's links and triangles (three points each), for looking at a map.
List<Link> Links(AgentSize size = AgentSize::Small);
List<Vec3> Triangles(AgentSize size = AgentSize::Small);

} // namespace Navigation
} // namespace tolvenar
