#pragma once

#include "engine/physics/simulation/PhysicsWorld.h"

namespace tolvenar::physics {

/// Keeps tumbling bodies out of what they meet, with Bullet's impulse solver. Contacts are found ahead of the move, as
/// far as a body can get within the step, so no speed takes it through a wall.
class ContactSolver {
public:
    explicit ContactSolver(PhysicsWorld& world);
    ~ContactSolver();

    void FindContacts(Motion& body, float seconds);
    /// Corrects the velocities of all bodies whose contacts were found.
    void Solve(float seconds);

private:
    struct Bullet;
    struct Contact {
        Gap gap;
        Proxy *own, *other;
        Vec3 relativeVelocity;
        const Shape* piece = nullptr; // only while its body's contacts are being found
    };

    Vec3 VelocityOf(const Proxy& other, const Proxy& seenFrom) const;
    void FindNear(Proxy& own, float seconds);
    bool IsHidden(const Contact& contact, std::size_t firstKept) const;
    void AddManifold(const Contact& contact, float seconds);
    void FindFootprint(const Contact& contact, float reach);
    int SolverIndex(Motion& body);
    int SolverIndex(const Contact& contact);

    PhysicsWorld& world;
    std::unique_ptr<Bullet> bullet;
    std::vector<Contact> contacts; // one for each manifold
    std::vector<Motion*> motions;  // one for each of the solver's bodies; null for a stand-in

    // Kept only for their memory
    std::vector<Contact> candidates;
    std::vector<Obstacle> obstacles;
    std::vector<Vec3> corners;
    std::vector<Gap> footprint;
};

} // namespace tolvenar::physics
