/*
 * Finds the overlaps with triggers once the bodies have moved, including those that came and went
 * within the step. UpdateTriggers lets each changed collider search first, and FindOverlaps notes
 * the pairs through FirstOverlap. The unseen touches are ended and the travels cleared in a second
 * pass, because a search also reads the travel of the other side.
 */
#include "engine/physics/simulation/PhysicsWorld.h"

namespace tolvenar::physics {
namespace {

bool IsSameThing(const Proxy& a, const Proxy& b) {
    return a.body ? a.body == b.body : &a.collider->object == &b.collider->object;
}

/// Whether it went so far that something thin may lie between its last place and this one.
bool Outruns(const Proxy& proxy) {
    // With bounds of 1 by 2 by 1 the reach is 0.5, so a travel of 0.6 is swept. A turned box has
    // bounds wider than itself, so its own scale is used.
    const float reach = proxy.shape.kind == Shape::Kind::Box ? std::ranges::min(Axes(proxy.shape.pose.scale))
                                                             : std::ranges::min(Axes(proxy.bounds.Size())) / 2;
    return proxy.travel.LengthSquared() > reach * reach;
}

} // namespace

std::optional<float> PhysicsWorld::FirstOverlap(const Proxy& one, const Proxy& other, Vec3 travel) {
    // A surface is always taken as `other`. Swapping the two reverses their relative motion, hence
    // the minus, and two surfaces do not overlap.
    if (one.shape.kind == Shape::Kind::Surface)
        return other.shape.kind == Shape::Kind::Surface ? std::nullopt : FirstOverlap(other, one, -travel);
    const Shape start = one.shape.Moved(-travel);
    if (other.shape.kind != Shape::Kind::Surface) return Sweep(start, travel, other.shape);

    pieces.clear();
    other.shape.Pieces(Swept(one.bounds, -travel), pieces);
    std::optional<float> first;
    for (const Shape& piece : pieces) {
        const auto time = Sweep(start, travel, piece);
        if (time && (!first || time < first)) first = time;
        // No piece can be met earlier than at the start.
        if (first == 0.f) break;
    }
    return first;
}

void PhysicsWorld::FindOverlaps(Proxy& proxy) {
    const bool swept = Outruns(proxy);
    broadphase.Find(swept ? Swept(proxy.bounds, -proxy.travel) : proxy.bounds, matrix[proxy.layer.index],
                    proxy.group == Proxy::Trigger ? Proxy::Any : Proxy::Trigger, found);
    for (Proxy* other : found) {
        if (IsSameThing(proxy, *other)) continue;
        const Touch* const known = touches.Find(proxy, *other, false);
        if (known && touches.IsFresh(*known)) continue;
        // A known pair has to overlap where it is now to go on. Sweeping it again would keep alive
        // a touch that is already over.
        const bool sweep = !known && (swept || Outruns(*other));
        const auto time = FirstOverlap(proxy, *other, sweep ? proxy.travel - other->travel : Vec3::zero);
        if (!time) continue;
        // Overlaps found without a sweep get the time 1, the end of the step, so that swept ones
        // are reported before them.
        touches.Note(proxy, *other, false, sweep ? *time : 1);
        if (sweep) passedThrough.push_back(&proxy);
    }
}

void PhysicsWorld::UpdateTriggers() {
    for (Proxy* proxy : changed)
        if (proxy->leaf) FindOverlaps(*proxy);
    for (Proxy* proxy : changed) {
        touches.EndUnseen(*proxy, false);
        proxy->lastPosition = proxy->collider->object.Position();
        proxy->travel = {};
        proxy->changed = false;
    }
    changed.clear();
    for (Proxy* proxy : passedThrough) Invalidate(*proxy); // so that it leaves again even if it stops here
    passedThrough.clear();
}

} // namespace tolvenar::physics
