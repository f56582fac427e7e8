/*
 * Holds each touching pair in a record that both colliders share, and turns its beginning, lasting
 * and end into calls on the components. Note stamps a touch with the current step number, and
 * EndUnseen ends the touches of one collider whose stamp is older. Nobody is told before Report,
 * which closes the step by raising the number. Cancel drops touches at once and silences them.
 */
#include "engine/physics/simulation/Touches.h"

#include "engine/physics/simulation/Motion.h"

namespace tolvenar::physics {
namespace {

struct Phase {
    Step triggerStep, collisionStep;
    void (Component::*onTrigger)(Collider&);
    void (Component::*onCollision)(const Collision&);

    Step StepFor(const Touch& touch) const { return touch.solid ? collisionStep : triggerStep; }
};

constexpr Phase enter{Step::TriggerEnter, Step::CollisionEnter, &Component::OnTriggerEnter,
                      &Component::OnCollisionEnter};
constexpr Phase stay{Step::TriggerStay, Step::CollisionStay, &Component::OnTriggerStay, &Component::OnCollisionStay};
constexpr Phase leave{Step::TriggerExit, Step::CollisionExit, &Component::OnTriggerExit, &Component::OnCollisionExit};

SceneObject& OwnerOf(const Proxy& proxy) { return proxy.body ? proxy.body->owner.object : proxy.collider->object; }

// A listener may sit on the collider's object or on that of its body.
bool Hears(const Proxy& proxy, Step step) {
    return proxy.collider->object.Handles(step) || OwnerOf(proxy).Handles(step);
}

bool IsHeard(const Touch& touch, const Phase& phase) {
    return Hears(*touch.first, phase.StepFor(touch)) || Hears(*touch.second, phase.StepFor(touch));
}

/// Both sides hear it, even when the first to hear switches its collider off.
void Tell(const Touch& touch, const Phase& phase) {
    if (touch.cancelled || !IsHeard(touch, phase)) return;
    // Gathered before the first call, since a handler that switches a collider off can take the
    // proxy from its body and so change its owner.
    const std::array colliders{touch.first->collider, touch.second->collider};
    const std::array owners{&OwnerOf(*touch.first), &OwnerOf(*touch.second)};
    for (const int side : {0, 1}) {
        // The stored values are as `first` hears them: a normal of (0, 1, 0) reaches the second
        // side as (0, -1, 0).
        const float sign = side == 0 ? 1 : -1;
        const Collision heard{*colliders[1 - side], *owners[1 - side], touch.point, touch.normal * sign,
                              touch.relativeVelocity * sign};
        const auto notify = [&](SceneObject& listener) {
            if (!listener.IsActiveInScene()) return;
            if (touch.solid)
                listener.Notify(phase.collisionStep, [&](Component& to) { (to.*phase.onCollision)(heard); });
            else
                listener.Notify(phase.triggerStep, [&](Component& to) { (to.*phase.onTrigger)(heard.collider); });
        };
        notify(colliders[side]->object);
        // A collider on the body's own object would otherwise be told twice.
        if (owners[side] != &colliders[side]->object) notify(*owners[side]);
    }
}

} // namespace

Touch* Touches::Find(const Proxy& a, const Proxy& b, bool solid) const {
    // The touch is in both lists, so the shorter one will do: a crate with 2 touches on a floor
    // with 200 takes at most 2 looks.
    if (a.touches.size() > b.touches.size()) return Find(b, a, solid);
    for (const auto& touch : a.touches)
        if (touch->solid == solid && &touch->Other(a) == &b) return touch.get();
    return nullptr;
}

Touch& Touches::Note(Proxy& a, Proxy& b, bool solid, float time) {
    Touch* touch = Find(a, b, solid);
    if (!touch) {
        const auto made = std::make_shared<Touch>(&a, &b, solid);
        a.touches.push_back(made);
        b.touches.push_back(made);
        begun.push_back({made, time});
        touch = made.get();
    }
    touch->seenInStep = step;
    return *touch;
}

void Touches::NoteSolid(Proxy& a, Proxy& b, const Gap& gap, Vec3 relativeVelocity) {
    // The first contact noted for a pair in a step supplies its point, normal and velocity.
    if (const Touch* known = Find(a, b, true); known && IsFresh(*known)) return;
    Touch& touch = Note(a, b, true);
    // The touch may have been made from the other side, with `b` as its first, and then the values
    // are turned round.
    const float sign = touch.first == &a ? 1 : -1;
    touch.point = gap.point;
    touch.normal = gap.normal * sign;
    touch.relativeVelocity = relativeVelocity * sign;
}

void Touches::EndUnseen(Proxy& proxy, bool solid) {
    std::erase_if(proxy.touches, [&](const std::shared_ptr<Touch>& touch) {
        if (touch->solid != solid || IsFresh(*touch)) return false;
        touch->ended = true;
        // This changes the other side's list, not the one being walked through. `ended` keeps the
        // touch alive for the report.
        std::erase(touch->Other(proxy).touches, touch);
        ended.push_back(touch);
        return true;
    });
}

void Touches::Cancel(Proxy& proxy) {
    for (const auto& touch : proxy.touches) {
        // `cancelled` stops further calls, and `ended` makes Report drop the touch from `lasting`.
        touch->ended = touch->cancelled = true;
        std::erase(touch->Other(proxy).touches, touch);
    }
    proxy.touches.clear();
}

void Touches::Report() {
    // Handlers only ever cancel touches, so these lists hold still.
    std::ranges::sort(begun, {}, &Beginning::time);
    // Exits are told first, then entries by time, then stays, so a new touch gets its first stay
    // in the step in which it began.
    for (const auto& touch : ended) Tell(*touch, leave);
    for (const auto& [touch, time] : begun) {
        Tell(*touch, enter);
        if (!touch->cancelled && IsHeard(*touch, stay)) lasting.push_back(touch);
    }
    // A solid touch on a sleeping body is no longer noted and falls silent until the body wakes. A
    // trigger touch is not noted again while neither side changes, so it needs no fresh stamp.
    for (const auto& touch : lasting)
        if (!touch->ended && (!touch->solid || IsFresh(*touch))) Tell(*touch, stay);
    std::erase_if(lasting, [](const auto& touch) { return touch->ended; });
    begun.clear();
    ended.clear();
    // Raised after the calls, because the freshness test above needs the number of the step being
    // reported.
    ++step;
}

} // namespace tolvenar::physics
