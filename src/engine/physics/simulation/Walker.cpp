/*
 * Moves a body that cannot tumble in short strides, pushing it out of the deepest overlap until it
 * is clear. Gather collects the obstacles within reach once, and the later tests shift the unmoved
 * shapes by `offset`, which is added to the position at the end of Move. PushOut also takes away
 * the velocity that runs into an obstacle and decides whether the body is supported. A body that
 * has just lost its ground while not rising is set down again by FollowGround.
 */
#include "engine/physics/simulation/Walker.h"

namespace tolvenar::physics {
namespace {

// The upward parts of contact normals
constexpr float ground = 0.62f;    // slopes up to about 52 degrees
constexpr float stepEdge = 0.2f;   // edges up to 0.8 of the radius
constexpr float overhead = -0.95f; // a ceiling, as against a wall that leans over

constexpr float tolerance = 0.001f;
constexpr float shortestStride = 0.1f;
constexpr float longestShove = 1.5f; // in one step
constexpr int mostStrides = 40;
constexpr int pushesPerStride = 5;

} // namespace

void Walker::Move(Motion& moved, float seconds) {
    body = &moved;
    offset = {};
    // Kept because the pushes change the velocity, while friction and the reported touches need
    // the one from before them.
    startVelocity = body->velocity;
    pinned = body->LinearFreedom().Flat() == Vec3::zero;
    // Support has to be earned anew in each step. A body on its way up is left alone, or a jump
    // would be pulled back to the ground.
    const bool followsGround = std::exchange(body->supported, false) && startVelocity.y < 0;
    const Vec3 travel = startVelocity * seconds;
    Gather(travel);

    // A radius of 0.5 allows strides of 0.25, so a travel of 0.6 takes 3. Past 40 strides they
    // grow longer instead.
    const int strides = std::clamp(static_cast<int>(std::ceil(travel.Length() / longestStride)), 1, mostStrides);
    // The velocity is read afresh for each stride, so what one contact took away is not tried
    // again.
    for (int i = 0; i < strides; ++i) Stride(body->velocity * (seconds / static_cast<float>(strides)));
    // Searching as far down as the body went sideways, plus 0.1, holds it on descents of up to 45
    // degrees.
    if (followsGround && !body->supported) FollowGround(offset.Flat().Length() + shortestStride);

    body->position += offset;
    body->rotation *= Quat::Yaw(Degrees(body->angularVelocity.y * seconds));
    if (body->supported) body->angularVelocity = {};
}

void Walker::Gather(Vec3 travel) {
    solids.clear();
    longestStride = 1e9f;
    for (Proxy* proxy : body->proxies) {
        if (proxy->group == Proxy::Trigger) continue;
        solids.push_back(proxy);
        longestStride = std::min(longestStride, std::max(proxy->shape.radius / 2, shortestStride));
    }
    // Sliding and slopes may turn the travel any way, and other bodies may shove it further.
    for (const float shove : {0.f, longestShove}) {
        // The first pass looks just as far as the body itself can go. The wider search is made if
        // that finds another body, which could shove it.
        reach = travel.Length() + shove;
        obstacles.clear();
        for (const Proxy* solid : solids)
            world.FindObstacles(*solid, Grown(solid->bounds, reach + longestStride), obstacles);
        if (std::ranges::none_of(obstacles, [](const Obstacle& obstacle) { return obstacle.proxy->body; })) break;
    }
}

bool Walker::Blocks(const Proxy& own, const Obstacle& obstacle) const {
    // A pinned body could only give way to a passer-by by climbing it.
    if (pinned && obstacle.proxy->body && obstacle.shape.kind == Shape::Kind::Round) return false;
    // The obstacles were gathered for all the solids together, so each one's layer is checked
    // again here.
    return world.matrix[own.layer.index].Has(obstacle.proxy->layer);
}

void Walker::Stride(Vec3 travel) {
    offset += travel;
    // Pushes 0 to 4 may come from anything, the next five from scenery alone. From push 6 on the
    // body counts as squeezed and goes straight along the normal.
    for (int push = 0; push < 2 * pushesPerStride; ++push) {
        // Scenery has the first word and the last, so that no other body can press this one through it.

        auto contact = Deepest(true);
        if (!contact && push < pushesPerStride && offset.Length() < reach) contact = Deepest(false);
        if (!contact) return;
        Note(*contact);
        PushOut(*contact, push > pushesPerStride);
    }
}

std::optional<Walker::Contact> Walker::Deepest(bool scenery) const {
    std::optional<Contact> deepest;
    for (Proxy* own : solids) {
        const Shape shape = own->shape.Moved(offset);
        const Bounds bounds = shape.GetBounds();
        for (const Obstacle& obstacle : obstacles) {
            if (!Overlap(bounds, obstacle.bounds) || scenery == (obstacle.proxy->body != nullptr) ||
                !Blocks(*own, obstacle))
                continue;
            const Gap gap = Measure(shape, obstacle.shape);
            // A pinned body cannot give way sideways, so a wall would use up the pushes for
            // nothing.
            if (pinned && std::abs(gap.normal.y) < stepEdge) continue;
            // Distances are negative inside an obstacle. Overlaps of up to 0.001 are let be, so
            // that the pushing comes to an end.
            if (gap.distance < (deepest ? deepest->gap.distance : -tolerance)) deepest = {gap, own, &obstacle};
        }
    }
    return deepest;
}

bool Walker::IsStep(const Gap& gap) const {
    constexpr float inset = 0.05f, probe = 0.3f;
    // The ray starts 0.05 inside the edge and 0.3 above the contact, and looks 0.35 down for a top
    // flat enough to stand on.
    const Ray down{gap.point - gap.normal.Flat().Normalized() * inset + Vec3::up * probe, Vec3::down};
    return gap.normal.y > stepEdge && std::ranges::any_of(obstacles, [&](const Obstacle& obstacle) {
               const auto top = Cast(down, probe + inset, obstacle.shape);
               return top && top->normal.y > ground && !obstacle.proxy->body;
           });
}

void Walker::PushOut(const Contact& contact, bool squeezed) {
    const Vec3 normal = contact.gap.normal;
    const float depth = -contact.gap.distance, radius = contact.own->shape.radius;
    const Vec3 freedom = body->LinearFreedom();
    Vec3& velocity = body->velocity;
    Vec3 direction = normal;
    float distance = depth;
    // Ground lifts the body straight up, so that it does not creep down a slope. At a depth of
    // 0.08 and a `normal.y` of 0.8 the lift is 0.1.
    if (!squeezed && freedom.y > 0 && (normal.y > ground || (pinned && normal.y > 0))) {
        direction = Vec3::up;
        distance = depth / normal.y;
    } else if (!squeezed && freedom.y > 0 && depth < radius && IsStep(contact.gap)) {
        // Lifts the round shape until its center is one radius from the edge. With radius 0.5,
        // depth 0.1 and normal (0.8, 0.6, 0), `fromEdge` is (0.32, 0.24, 0) and the lift is 0.384
        // - 0.24, about 0.144.
        const Vec3 fromEdge = normal * (radius - depth);
        direction = Vec3::up;
        distance = std::sqrt(radius * radius - fromEdge.Flat().LengthSquared()) - fromEdge.y;
    } else if (!squeezed && !pinned && normal.y > overhead && normal.y <= ground &&
               (normal.y >= 0 || velocity.y <= 0)) {
        // Steep faces push sideways only, so that a wall neither lifts the body nor presses it
        // down. The distance grows to make up for the slant.
        direction = normal.Flat().Normalized();
        distance = depth / Dot(direction, normal);
    }
    offset += direction * std::min(distance, contact.obstacle->proxy->body ? longestStride : radius) * freedom;

    const float rise = std::max(velocity.y, 0.f);
    velocity -= direction * std::min(Dot(velocity, direction), 0.f) * freedom;
    // Taking away the speed into a slanted face can add an upward part. The cap keeps such a
    // contact from launching the body.
    velocity.y = std::min(velocity.y, rise);
    if (direction.y <= 0) return;
    if (body->supported && !squeezed) return;
    body->supported = true;
    // Friction on the ground, once a step and only for a body that is not driven: a driven one gets its speed anew.
    if (body->driven) return;
    const float friction =
        std::min(contact.own->collider->material.friction, contact.obstacle->proxy->collider->material.friction);
    // The sideways speed lost grows with the speed of the fall: friction 0.5 and a start at -0.2
    // take off up to 0.1.
    velocity = MoveTowards(velocity, Vec3::up * velocity.y, friction * std::max(-startVelocity.y, 0.f));
}

void Walker::FollowGround(float drop) {
    std::optional<Contact> landing;
    for (Proxy* own : solids) {
        const Shape shape = own->shape.Moved(offset);
        const Bounds below = Swept(shape.GetBounds(), Vec3::down * drop);
        for (const Obstacle& obstacle : obstacles) {
            if (!Overlap(below, obstacle.bounds) || !Blocks(*own, obstacle)) continue;
            const auto time = Sweep(shape, Vec3::down * drop, obstacle.shape);
            if (!time) continue;
            const Gap gap = Measure(shape.Moved(Vec3::down * (drop * *time)), obstacle.shape);
            if (gap.normal.y < stepEdge) continue; // a wall that it slides down
            // Each hit shortens the drop for the tests that follow, so the last landing kept is
            // the nearest: 0.4 with a time of 0.25 leaves 0.1.
            drop *= *time;
            landing = {gap, own, &obstacle};
        }
    }
    // When the nearest landing is too steep to stand on, the body stays in the air.
    if (!landing || landing->gap.normal.y <= ground) return;
    offset.y -= drop;
    body->velocity.y = 0;
    body->supported = true;
    Note(*landing);
}

void Walker::Note(const Contact& contact) {
    Proxy& other = *contact.obstacle->proxy;
    world.touches.NoteSolid(*contact.own, other, contact.gap,
                            (other.body ? other.body->velocity : Vec3::zero) - startVelocity);
    // A walker that is settling down leaves its neighbors asleep, or two resting bodies would keep
    // waking each other.
    if (other.body && body->IsMoving()) world.Wake(*other.body);
}

} // namespace tolvenar::physics
