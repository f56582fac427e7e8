#pragma once

#include "engine/physics/simulation/Broadphase.h"
#include "engine/physics/simulation/Motion.h"
#include "engine/physics/simulation/Touches.h"

namespace tolvenar::physics {

class ContactSolver;
class Walker;

/// A convex piece of a solid collider that lies in a body's way.
struct Obstacle {
    Shape shape;
    Bounds bounds;
    Proxy* proxy;
};

/// The simulation. A step visits only the bodies that are awake and the colliders that have changed.
class PhysicsWorld {
public:
    /// Whatever lies below this height is parked: it touches nothing, and its body sleeps.
    static constexpr float parkingHeight = -500;

    Touches touches;
    std::array<LayerMask, Layer::count> matrix;

    static PhysicsWorld& Current();
    PhysicsWorld();
    ~PhysicsWorld();

    // The engine's calls

    /// Puts the objects of moving bodies at their true poses, for the components' physics steps.
    void BeginStep();
    void Step(float seconds);
    /// Puts them between their last two poses, for the frame.
    void Interpolate(float blend);

    // The components' calls

    void Add(Proxy& proxy);
    void Remove(Proxy& proxy);
    void SetBody(Proxy& proxy, Motion* body);
    /// Its pose, size, layer or kind has changed.
    void Invalidate(Proxy& proxy);
    void Wake(Motion& body);
    void Sleep(Motion& body);

    /// How long the things that are moved from frame to frame have taken for their `travel`.
    float TravelTime() const { return travelTime; }
    /// Up to date with every move made so far.
    const Broadphase& Colliders();
    /// When the two first overlapped, as a share of the `travel` that brought `one` to where it is.
    std::optional<float> FirstOverlap(const Proxy& one, const Proxy& other, Vec3 travel = {});
    /// Adds what may block `mover` within `region`.
    void FindObstacles(const Proxy& mover, const Bounds& region, std::vector<Obstacle>& out);

private:
    void Refresh(Proxy& proxy);
    void MeasureTravel();
    void WakeTouching(const Proxy& proxy);
    void WakeDisturbed();
    void MoveBodies(float seconds);
    void FindOverlaps(Proxy& proxy);
    void UpdateTriggers();

    Broadphase broadphase;
    std::unique_ptr<ContactSolver> solver;
    std::unique_ptr<Walker> walker;
    std::vector<Motion*> awake;
    std::vector<Proxy*> stale, changed;
    float lastStepAt = 0, travelTime = 0;

    // Kept only for their memory
    std::vector<Proxy*> found, passedThrough;
    std::vector<Shape> pieces;
};

} // namespace tolvenar::physics
