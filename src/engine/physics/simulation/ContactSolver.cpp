#include "engine/physics/simulation/ContactSolver.h"

#include "engine/physics/geometry/BulletMath.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <deque>

namespace tolvenar::physics {
namespace {

constexpr float skin = 0.08f;            // shapes this near are touching
constexpr float slowestBounce = 2;       // units per second
constexpr float rollingResistance = 1.5; // the share of a supported body's spin that is lost per second
constexpr float standInMass = 1e7f;      // of something that is moved by hand

btVector3 V(Vec3 v) { return ToBullet<btVector3>(v); }

/// How far a body's surface can get by spinning within the step.
float SpinReach(const Proxy& proxy, float seconds) {
    return proxy.body->angularVelocity.Length() * seconds * proxy.bounds.Size().Length() / 2;
}

bool Carries(const Proxy& carrier, const Proxy& rider) {
    return rider.collider->object.IsWithin(carrier.body ? carrier.body->owner.object : carrier.collider->object);
}

/// Where two flat sides all but lie on each other, the obstacle's face gives a steadier normal than the gap does.
Gap AlongFace(Gap gap, const Shape& obstacle) {
    const auto prefer = [&](Vec3 face) {
        const float agreement = Dot(face, gap.normal);
        if (std::abs(agreement) > 0.995f) gap.normal = face * Sign(agreement);
    };
    if (obstacle.kind == Shape::Kind::Triangle)
        prefer(Cross(obstacle.b - obstacle.a, obstacle.c - obstacle.a).Normalized());
    if (obstacle.kind == Shape::Kind::Box)
        for (const Vec3 axis : unitAxes) prefer(obstacle.pose.rotation * axis);
    return gap;
}

/// Keeps the deepest point and those that spread widest round it.
void Thin(std::vector<Gap>& points) {
    if (points.size() <= MANIFOLD_CACHE_SIZE) return;
    std::iter_swap(points.begin(), std::ranges::min_element(points, {}, &Gap::distance));
    for (auto next = points.begin() + 1; next != points.begin() + MANIFOLD_CACHE_SIZE; ++next) {
        const auto spread = [&](const Gap& candidate) {
            float sum = 0;
            for (auto kept = points.begin(); kept != next; ++kept)
                sum += std::sqrt(Distance(kept->point, candidate.point));
            return sum - candidate.distance;
        };
        std::iter_swap(next, std::ranges::max_element(next, points.end(), {}, spread));
    }
    points.resize(MANIFOLD_CACHE_SIZE);
}

} // namespace

/// Everything here is built afresh in each step; the bodies' state is in their `Motion`.
struct ContactSolver::Bullet {
    btSequentialImpulseConstraintSolver solver;
    btRigidBody scenery{0, nullptr, nullptr};
    std::deque<btRigidBody> bodies;
    std::deque<btPersistentManifold> manifolds;
    std::vector<btCollisionObject*> bodyList;
    std::vector<btPersistentManifold*> manifoldList;

    btRigidBody& AddBody(float mass, Vec3 inertia, Vec3 center, Quat rotation, Vec3 velocity) {
        btRigidBody& body = bodies.emplace_back(mass, nullptr, nullptr, V(inertia * mass));
        body.setFlags(0); // no gyroscopic force
        body.setCenterOfMassTransform(
            btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), V(center)));
        body.setLinearVelocity(V(velocity));
        bodyList.push_back(&body);
        return body;
    }
};

ContactSolver::ContactSolver(PhysicsWorld& world) : world(world), bullet(std::make_unique<Bullet>()) {}

ContactSolver::~ContactSolver() = default;

void ContactSolver::FindContacts(Motion& body, float seconds) {
    body.supported = false;
    for (Proxy* own : body.proxies) {
        if (own->group == Proxy::Trigger || own->shape.kind == Shape::Kind::Surface) continue;
        FindNear(*own, seconds);
        const std::size_t firstKept = contacts.size();
        for (const Contact& contact : candidates) {
            if (IsHidden(contact, firstKept)) continue;
            // In free flight only what lies on the path counts; after a first contact the path may turn.
            if (contacts.size() == firstKept && contact.gap.distance > skin &&
                !Sweep(own->shape, contact.relativeVelocity * -seconds, *contact.piece,
                       skin + SpinReach(*own, seconds)))
                continue;
            AddManifold(contact, seconds);
        }
    }
}

Vec3 ContactSolver::VelocityOf(const Proxy& other, const Proxy& seenFrom) const {
    if (Carries(other, seenFrom)) return {};
    return other.group == Proxy::Dynamic ? other.body->velocity : other.travel / world.TravelTime();
}

void ContactSolver::FindNear(Proxy& own, float seconds) {
    const Motion& body = *own.body;
    const float margin = skin + SpinReach(own, seconds);
    constexpr float othersReach = 1; // how far something else may come towards it within a step
    obstacles.clear();
    candidates.clear();
    world.FindObstacles(own, Grown(own.bounds, margin + othersReach + body.velocity.Length() * seconds), obstacles);
    for (const Obstacle& obstacle : obstacles) {
        Proxy& other = *obstacle.proxy;
        const bool dynamic = other.group == Proxy::Dynamic && !Carries(other, own);
        if (dynamic && !other.body->walker && other.body->IsAwake() && other.body->awakeIndex < body.awakeIndex)
            continue; // found from its side already
        const Vec3 relativeVelocity = VelocityOf(other, own) - body.velocity;
        const float reach = margin + relativeVelocity.Length() * seconds;
        if (!Overlap(Grown(own.bounds, reach), obstacle.bounds)) continue;
        const Gap gap = AlongFace(Measure(own.shape, obstacle.shape), obstacle.shape);
        // Against a frozen axis the solver could only squeeze the body out sideways.
        const bool canYield = (gap.normal * body.LinearFreedom()).LengthSquared() > 0.1f;
        if (gap.distance < reach && (canYield || (dynamic && !other.body->walker)))
            candidates.push_back({gap, &own, &other, relativeVelocity, &obstacle.shape});
    }
    std::ranges::sort(candidates, {}, [](const Contact& contact) { return contact.gap.distance; });
}

/// An edge that lies in the plane of a nearer contact is a seam in one surface, and must not trip the body.
bool ContactSolver::IsHidden(const Contact& contact, std::size_t firstKept) const {
    constexpr float flush = 0.02f, parallel = 0.9999f;
    return std::ranges::any_of(std::span(contacts).subspan(firstKept), [&](const Contact& nearer) {
        const float height = Dot(contact.gap.point - nearer.gap.point, nearer.gap.normal);
        return height < flush && height > -skin && Dot(contact.gap.normal, nearer.gap.normal) < parallel;
    });
}

/// The nearest point, and the corners of either shape that face the other: enough for a body to lie flat.
void ContactSolver::FindFootprint(const Contact& contact, float reach) {
    const Shape &own = contact.own->shape, &other = *contact.piece;
    const Vec3 normal = contact.gap.normal, ownPoint = contact.gap.point + normal * contact.gap.distance;
    const auto isOn = [](const Shape& shape, Vec3 point) {
        return Measure(Shape::Round(point, point, 0), shape).distance < skin;
    };
    footprint = {contact.gap};

    corners.clear();
    own.Corners(corners);
    for (const Vec3 corner : corners) {
        const float height = Dot(corner - contact.gap.point, normal);
        const Gap gap{height - own.radius, normal, corner - normal * height};
        if (gap.distance < reach && isOn(other, gap.point)) footprint.push_back(gap);
    }
    if (own.kind != Shape::Kind::Round && footprint.size() <= MANIFOLD_CACHE_SIZE) {
        corners.clear();
        other.Corners(corners);
        for (const Vec3 corner : corners) {
            const Gap gap{Dot(ownPoint - corner, normal) - other.radius, normal, corner + normal * other.radius};
            if (gap.distance < reach && isOn(own, gap.point + normal * gap.distance)) footprint.push_back(gap);
        }
    }
    Thin(footprint);
}

int ContactSolver::SolverIndex(Motion& body) {
    if (body.solverIndex >= 0) return body.solverIndex;
    btRigidBody& added =
        bullet->AddBody(body.owner.Mass(), body.inertia, body.WorldCenter(), body.rotation, body.velocity);
    added.setAngularVelocity(V(body.angularVelocity));
    added.setLinearFactor(V(body.walker ? body.LinearFreedom().Flat() : body.LinearFreedom()));
    added.setAngularFactor(V(body.walker ? Vec3::zero : body.AngularFreedom()));
    motions.push_back(&body);
    return body.solverIndex = static_cast<int>(motions.size()) - 1;
}

/// Of the other side; -1 for whatever stands still and cannot be moved.
int ContactSolver::SolverIndex(const Contact& contact) {
    Proxy& other = *contact.other;
    if (other.group == Proxy::Dynamic && !Carries(other, *contact.own)) {
        if (contact.own->body->IsMoving()) world.Wake(*other.body);
        return other.body->IsAwake() ? SolverIndex(*other.body) : -1;
    }
    const Vec3 velocity = VelocityOf(other, *contact.own);
    if (velocity == Vec3::zero) return -1;
    bullet->AddBody(standInMass, {}, contact.gap.point, {}, velocity);
    motions.push_back(nullptr);
    return static_cast<int>(motions.size()) - 1;
}

void ContactSolver::AddManifold(const Contact& contact, float seconds) {
    const int ownIndex = SolverIndex(*contact.own->body), otherIndex = SolverIndex(contact);
    btPersistentManifold& manifold = bullet->manifolds.emplace_back(
        &bullet->bodies[ownIndex], otherIndex < 0 ? &bullet->scenery : &bullet->bodies[otherIndex], 0, BT_LARGE_FLOAT,
        BT_LARGE_FLOAT);
    bullet->manifoldList.push_back(&manifold);
    contacts.push_back(contact);

    const PhysicsMaterial &own = contact.own->collider->material, &other = contact.other->collider->material;
    const float closing = Dot(contact.relativeVelocity, contact.gap.normal);
    const float bounciness = std::max(own.bounciness, other.bounciness);
    // The solver would spend a bounce on closing the gap, so a body bounces from where it is.
    const bool bounces = bounciness > 0 && closing > slowestBounce && closing * seconds > contact.gap.distance;
    FindFootprint(contact, skin + SpinReach(*contact.own, seconds) + std::max(closing * seconds, contact.gap.distance));
    for (const Gap& gap : footprint) {
        const float skipped = bounces ? std::max(contact.gap.distance, 0.f) : 0;
        btManifoldPoint point({0, 0, 0}, {0, 0, 0}, V(gap.normal), gap.distance - skipped);
        point.m_positionWorldOnA = V(gap.point + gap.normal * gap.distance);
        point.m_positionWorldOnB = V(gap.point);
        point.m_combinedFriction = std::min(own.friction, other.friction);
        point.m_combinedRestitution = bounces && gap.distance < contact.gap.distance + skin ? bounciness : 0;
        manifold.addManifoldPoint(point);
    }
}

void ContactSolver::Solve(float seconds) {
    if (contacts.empty()) return;
    btContactSolverInfo info;
    info.m_timeStep = seconds;
    info.m_splitImpulsePenetrationThreshold = 0; // overlap is undone by moving, never by speed
    info.m_erp2 = 0.5f;
    info.m_linearSlop = 0.005f;
    info.m_solverMode = SOLVER_SIMD | SOLVER_USE_2_FRICTION_DIRECTIONS;
    bullet->solver.solveGroup(bullet->bodyList.data(), static_cast<int>(motions.size()), bullet->manifoldList.data(),
                              static_cast<int>(contacts.size()), nullptr, 0, info, nullptr, nullptr);

    for (std::size_t i = 0; i < contacts.size(); ++i) {
        const Contact& contact = contacts[i];
        const btPersistentManifold& manifold = bullet->manifolds[i];
        bool touching = contact.gap.distance < skin;
        // A body that bounces turns back before it has come that near.
        for (int point = 0; point < manifold.getNumContacts(); ++point)
            touching = touching || manifold.getContactPoint(point).m_combinedRestitution > 0;
        if (!touching) continue;
        world.touches.NoteSolid(*contact.own, *contact.other, contact.gap, contact.relativeVelocity);
        if (contact.gap.normal.y > 0.1f) contact.own->body->supported = true;
        if (contact.gap.normal.y < -0.1f && contact.other->body) contact.other->body->supported = true;
    }
    for (std::size_t i = 0; i < motions.size(); ++i) {
        Motion* const body = motions[i];
        if (!body) continue;
        const btRigidBody& solved = bullet->bodies[i];
        body->solverIndex = -1;
        body->velocity = FromBullet(solved.getLinearVelocity());
        if (body->walker) continue;
        const btQuaternion turned = solved.getOrientation();
        if (body->AngularFreedom() != Vec3::zero) body->rotation = {turned.x(), turned.y(), turned.z(), turned.w()};
        body->position += (FromBullet(solved.getCenterOfMassPosition()) - body->WorldCenter()) * body->LinearFreedom();
        body->angularVelocity =
            FromBullet(solved.getAngularVelocity()) * (1 - (body->supported ? rollingResistance * seconds : 0));
    }
    contacts.clear();
    motions.clear();
    bullet->bodies.clear();
    bullet->bodyList.clear();
    bullet->manifolds.clear();
    bullet->manifoldList.clear();
}

} // namespace tolvenar::physics
