/*
 * Runs the step over two lists, the bodies that are awake and the colliders that have changed.
 * Invalidate queues a collider twice: on `stale` until Colliders has rebuilt its shape, and on
 * `changed` until UpdateTriggers has searched its overlaps. A step measures travel, refreshes
 * shapes, wakes what was disturbed, moves the bodies and updates the triggers, and the touches are
 * reported last. Each awake body's `awakeIndex` is its place in `awake`, which Wake and Sleep
 * maintain.
 */
#include "engine/physics/simulation/PhysicsWorld.h"

#include "engine/physics/Physics.h"
#include "engine/physics/simulation/ContactSolver.h"
#include "engine/physics/simulation/Walker.h"

namespace tolvenar::physics {
namespace {

PhysicsWorld* current = nullptr;

/// A collider that moves faster than this, other than by its own body's velocity, has teleported and is not swept.
constexpr float fastestSweep = 300;

} // namespace

PhysicsWorld& PhysicsWorld::Current() {
    if (!current) throw std::logic_error("physics needs an engine");
    return *current;
}

PhysicsWorld::PhysicsWorld() : solver(std::make_unique<ContactSolver>(*this)), walker(std::make_unique<Walker>(*this)) {
    matrix.fill(LayerMask::All());
    Physics::gravity = Physics::standardGravity;
    current = this;
}

PhysicsWorld::~PhysicsWorld() { current = nullptr; }

void PhysicsWorld::Add(Proxy& proxy) {
    // Starting from the present place keeps the collider's arrival from counting as travel.
    proxy.lastPosition = proxy.collider->object.Position();
    Invalidate(proxy);
}

void PhysicsWorld::Remove(Proxy& proxy) {
    // This reads the proxy's touches, so it has to come before Cancel empties them.
    WakeTouching(proxy);
    SetBody(proxy, nullptr);
    touches.Cancel(proxy);
    broadphase.Remove(proxy);
    proxy.travel = {};
    // The lists are cleared last, because SetBody above may have queued the proxy again, and a
    // pointer left there would outlive its removal.
    if (std::exchange(proxy.stale, false)) std::erase(stale, &proxy);
    if (std::exchange(proxy.changed, false)) std::erase(changed, &proxy);
}

void PhysicsWorld::SetBody(Proxy& proxy, Motion* body) {
    if (proxy.body == body) return;
    if (proxy.body) std::erase(proxy.body->proxies, &proxy);
    if (body) body->proxies.push_back(&proxy);
    // Both the body that loses the collider and the one that gains it have a new mass distribution
    // and may have lost their balance. Triggers add no mass, so they leave both alone.
    for (Motion* affected : {std::exchange(proxy.body, body), body}) {
        if (!affected || proxy.collider->IsTrigger()) continue;
        affected->reshaped = true;
        Wake(*affected);
    }
    Invalidate(proxy);
}

void PhysicsWorld::Invalidate(Proxy& proxy) {
    if (!std::exchange(proxy.stale, true)) stale.push_back(&proxy);
    if (!std::exchange(proxy.changed, true)) changed.push_back(&proxy);
}

void PhysicsWorld::Wake(Motion& body) {
    if (body.IsAwake() || body.owner.IsKinematic() || !body.owner.IsLive()) return;
    body.awakeIndex = static_cast<int>(awake.size());
    body.restTime = 0;
    awake.push_back(&body);
}

void PhysicsWorld::Sleep(Motion& body) {
    if (!body.IsAwake()) return;
    // The last body fills the gap: with three awake, putting number 0 to sleep moves number 2
    // there. The index is handed over before the sleeper's own becomes -1, so this also works when
    // the sleeper is itself the last.
    awake.back()->awakeIndex = body.awakeIndex;
    awake[std::exchange(body.awakeIndex, -1)] = awake.back();
    awake.pop_back();
}

void PhysicsWorld::Refresh(Proxy& proxy) {
    const Collider& collider = *proxy.collider;
    const bool dynamic = proxy.body && !proxy.body->owner.IsKinematic();
    const Proxy::Group group = collider.IsTrigger() ? Proxy::Trigger : dynamic ? Proxy::Dynamic : Proxy::Fixed;
    // Groups have separate trees, so the proxy leaves its old one while its group still names it.
    if (group != proxy.group || collider.object.GetLayer() != proxy.layer) {
        broadphase.Remove(proxy);
        proxy.group = group;
        proxy.layer = collider.object.GetLayer();
    }
    proxy.shape = collider.WorldShape();
    proxy.bounds = proxy.shape.GetBounds();
    proxy.stale = false;
    if (proxy.bounds.max.y > parkingHeight && proxy.bounds.Size().IsFinite())
        broadphase.Place(proxy);
    else
        broadphase.Remove(proxy);
}

const Broadphase& PhysicsWorld::Colliders() {
    for (Proxy* proxy : stale) Refresh(*proxy);
    stale.clear();
    broadphase.Balance();
    return broadphase;
}

void PhysicsWorld::FindObstacles(const Proxy& mover, const Bounds& region, std::vector<Obstacle>& out) {
    broadphase.Find(region, matrix[mover.layer.index], Proxy::Solid, found);
    // `mover` must belong to a body, since its owner is looked up as soon as another body's
    // collider is found.
    for (Proxy* other : found) {
        // What a body carries cannot block it, or it would push itself along for ever.
        if (other->body && other->body->owner.object.IsWithin(mover.body->owner.object)) continue;
        pieces.clear();
        other->shape.Pieces(region, pieces);
        // A triangle gets bounds of its own, because those of its whole surface would let nearly
        // every triangle past the walker's quick overlap test.
        for (const Shape& piece : pieces)
            out.push_back({piece, piece.kind == Shape::Kind::Triangle ? piece.GetBounds() : other->bounds, other});
    }
}

void PhysicsWorld::BeginStep() { Interpolate(1); }

void PhysicsWorld::Interpolate(float blend) {
    for (std::size_t i = 0; i < awake.size(); ++i) awake[i]->Show(blend); // by index: a parent wakes its riders
}

void PhysicsWorld::Step(float seconds) {
    // When the clock has not moved since the last step, the step's own length is used, so that the
    // travel time does not become zero.
    travelTime = Time::Now() > lastStepAt ? Time::Now() - lastStepAt : seconds;
    lastStepAt = Time::Now();
    if (!awake.empty() || !changed.empty()) {
        MeasureTravel();
        Colliders();
        WakeDisturbed();
        MoveBodies(seconds);
        UpdateTriggers();
    }
    // Reported even when nothing moved, because lasting trigger touches are told in each step.
    touches.Report();
}

void PhysicsWorld::MeasureTravel() {
    const float longestTravel = fastestSweep * std::max(travelTime, Time::physicsStep);
    for (Proxy* proxy : changed) {
        const Vec3 travel = proxy->collider->object.Position() - proxy->lastPosition;
        const bool driven = proxy->body && proxy->body->IsAwake();
        // At 0.02 s for both times the limit is 6 units. Beyond it, an awake body's collider keeps
        // just the part of the move that its body made in the step, and others count as not having
        // travelled.
        if (travel.LengthSquared() < longestTravel * longestTravel)
            proxy->travel = travel;
        else
            proxy->travel = driven ? proxy->body->position - proxy->body->previousPosition : Vec3::zero;
    }
}

void PhysicsWorld::WakeTouching(const Proxy& proxy) {
    for (const auto& touch : proxy.touches)
        if (Motion* const body = touch->Other(proxy).body; body && touch->solid) Wake(*body);
}

void PhysicsWorld::WakeDisturbed() {
    for (const Proxy* proxy : changed) {
        // A body that is settling down must not wake its sleeping neighbors, or a pile would keep
        // itself awake.
        if (proxy->group == Proxy::Dynamic && !proxy->body->IsMoving()) continue;
        WakeTouching(*proxy);
        if (proxy->group != Proxy::Fixed || !proxy->leaf) continue;
        // The known touches cover what rested on a fixed collider. This search adds the sleepers
        // that it has newly moved into.
        broadphase.Find(proxy->bounds, matrix[proxy->layer.index], Proxy::Dynamic, found);
        for (const Proxy* sleeper : found)
            if (!sleeper->body->IsAwake() && FirstOverlap(*sleeper, *proxy)) Wake(*sleeper->body);
    }
}

void PhysicsWorld::MoveBodies(float seconds) {
    if (awake.empty()) return;
    for (Motion* body : awake) {
        body->AbsorbWrites();
        body->Accelerate(seconds);
    }

    // All by index, because bodies wake one another.
    for (std::size_t i = 0; i < awake.size(); ++i)
        if (!awake[i]->walker) solver->FindContacts(*awake[i], seconds);
    solver->Solve(seconds);
    // Bodies woken after this point wait for the next step. The count keeps the loops below to
    // those that were awake when the solver finished.
    const std::size_t count = awake.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (awake[i]->walker) continue;
        awake[i]->Coast(seconds);
        awake[i]->Show(1);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!awake[i]->walker) continue;
        // Refreshed before each walker, so that it meets the others where they have just moved to.
        Colliders();
        walker->Move(*awake[i], seconds);
        awake[i]->Show(1);
    }
    // Measured again from the same `lastPosition`, so the travel now includes the bodies' own
    // moves when the triggers are searched.
    MeasureTravel();
    Colliders();

    // Backwards, because Sleep moves the last body into the gap, and that one has already been
    // handled or was woken too late for this step.
    for (std::size_t i = count; i-- > 0;) {
        Motion& body = *awake[i];
        // Solid touches are ended for awake bodies alone. A sleeper finds no contacts, so its
        // touches would otherwise look finished.
        for (Proxy* proxy : body.proxies) touches.EndUnseen(*proxy, true);
        const bool parked = body.position.y < parkingHeight;
        if (!body.Rests(seconds) && !parked) continue;
        body.supported = body.supported || parked;
        body.velocity = body.angularVelocity = {};
        body.TakePose();
        Sleep(body);
    }
}

} // namespace tolvenar::physics
