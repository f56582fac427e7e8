#pragma once

#include "engine/physics/simulation/PhysicsWorld.h"

namespace tolvenar::physics {

/// Moves upright round bodies: in strides too short to pass through anything, each followed by pushing the body out
/// of what it has entered. Ground pushes straight up and walls straight back, and neither ever adds speed, which is
/// what keeps a character from hopping at seams, taking off from ramps and running up cliffs.
class Walker {
public:
    explicit Walker(PhysicsWorld& world) : world(world) {}

    void Move(Motion& moved, float seconds);

private:
    struct Contact {
        Gap gap;
        Proxy* own;
        const Obstacle* obstacle;
    };

    void Gather(Vec3 travel);
    void Stride(Vec3 travel);
    /// The deepest overlap with scenery, or else with other bodies.
    std::optional<Contact> Deepest(bool scenery) const;
    /// A body that is `squeezed` could not be freed by pushing up and back, and goes the shortest way.
    void PushOut(const Contact& contact, bool squeezed);
    bool IsStep(const Gap& gap) const;
    void FollowGround(float drop);
    void Note(const Contact& contact);
    bool Blocks(const Proxy& own, const Obstacle& obstacle) const;

    PhysicsWorld& world;
    Motion* body = nullptr;
    std::vector<Proxy*> solids;
    std::vector<Obstacle> obstacles;
    Vec3 offset; // from where the step began
    Vec3 startVelocity;
    float longestStride = 0;
    float reach = 0;     // the offset up to which the obstacles are known
    bool pinned = false; // it can move only up and down
};

} // namespace tolvenar::physics
