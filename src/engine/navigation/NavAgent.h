#pragma once

#include "engine/navigation/Navigation.h"

namespace tolvenar {

class NavMesh;
class NavRoute;

enum class PathStatus { Complete, Partial, Invalid };

/// Walks its object over the navigation mesh. Enabling it snaps it to the mesh, disabling drops its path, and writing
/// the object's position warps it. Paths are found at once, so none is ever pending. Agents sidestep one another but
/// never block.
class NavAgent : public Component {
public:
    AgentSize size = AgentSize::Small;
    float speed = 10;
    float acceleration = 120;
    float angularSpeed = 540; // degrees per second
    float stoppingDistance = 0;
    /// How far the object's position lies above the ground, before the object's scale.
    float baseOffset = 0;
    bool updateRotation = true;

    NavAgent();
    ~NavAgent() override;

    bool UpdatesPosition() const { return updatePosition; }
    /// While off, the agent walks on without its object; switched on again, it resumes from where the object is.
    void SetUpdatePosition(bool value);

    /// Heads for the nearest point that can be reached. False, and nothing changes, when the agent is off the mesh.
    /// Cheap enough to call every frame.
    bool SetDestination(Vec3 point);
    Vec3 Destination() const { return destination; }
    void ResetPath();
    /// A path is kept on arrival.
    bool HasPath() const { return hasPath; }
    PathStatus GetPathStatus() const { return status; }
    /// Along the path; 0 without one, and exactly 0 at its end.
    float RemainingDistance() const;
    /// Within the stopping distance, or at rest without a path.
    bool HasArrived() const;

    /// Exactly zero once stopped. A disabled agent keeps its last.
    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value) { velocity = value; }

    /// Moves the agent and its object, keeping the destination. False when there is no mesh near the point.
    bool Warp(Vec3 point);
    bool IsOnMesh() const { return onMesh; }
    /// The agent waits at a link's start, and leaves the object alone, until `CompleteLink`.
    bool IsOnLink() const { return onLink; }
    /// Where the object will stand after the current link: its end, raised by the base offset.
    Vec3 LinkEnd() const { return linkEnd + Lift(); }
    void CompleteLink();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavWorld;

    Vec3 Lift() const { return Vec3::up * (baseOffset * object.Scale().y); }
    void Step(float seconds);
    /// Warps to where someone else has put the object.
    void AbsorbWrites();
    bool Land(Vec3 point, float reach);
    void Plan();
    void Walk(float seconds);
    Vec3 Sidestep(Vec3 heading) const;
    void Face(float seconds);
    void Show();

    bool updatePosition = true, hasPath = false, onMesh = false, onLink = false;
    PathStatus status = PathStatus::Complete;
    Vec3 destination, velocity, linkEnd;
    Vec3 feet;  // on the mesh
    Vec3 shown; // the object's position when the agent last looked
    Vec3 plannedFor;
    float plannedAt = 0;
    Ref<NavMesh> mesh;
    std::unique_ptr<NavRoute> route;
};

} // namespace tolvenar
