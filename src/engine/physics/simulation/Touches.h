#pragma once

#include "engine/physics/simulation/Proxy.h"

namespace tolvenar::physics {

/// Two colliders that overlap (one is a trigger) or rest against each other.
struct Touch {
    Proxy *first, *second;
    bool solid;
    std::int64_t seenInStep = 0;
    bool ended = false;
    bool cancelled = false;               // by disabling a collider: nothing more of it is reported
    Vec3 point, normal, relativeVelocity; // of a solid one, as `first` hears them

    Proxy& Other(const Proxy& side) const { return &side == first ? *second : *first; }
};

/// Remembers what touches what from step to step, and tells the components.
class Touches {
public:
    Touch* Find(const Proxy& a, const Proxy& b, bool solid) const;
    bool IsFresh(const Touch& touch) const { return touch.seenInStep == step; }
    /// Notes a touch that began or goes on. New ones are reported in the order of their `time` within the step.
    Touch& Note(Proxy& a, Proxy& b, bool solid, float time = 0);
    void NoteSolid(Proxy& a, Proxy& b, const Gap& gap, Vec3 relativeVelocity);
    /// Ends the proxy's touches of one kind that were not noted in this step.
    void EndUnseen(Proxy& proxy, bool solid);
    /// Forgets the proxy's touches without a report.
    void Cancel(Proxy& proxy);

    /// Calls the components, and closes the step.
    void Report();

private:
    struct Beginning {
        std::shared_ptr<Touch> touch;
        float time;
    };

    std::int64_t step = 1;
    std::vector<Beginning> begun;
    std::vector<std::shared_ptr<Touch>> ended;
    std::vector<std::shared_ptr<Touch>> lasting; // only those that someone wants to hear of in every step
};

} // namespace tolvenar::physics
