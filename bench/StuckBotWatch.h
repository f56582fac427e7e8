#pragma once

#include "engine/math/Vec.h"

#include <cstdint>
#include <map>
#include <set>

namespace tolvenar {

/// Counts the bots that, while alive and free, stayed on one spot for long or fell out of the world, whatever they
/// were doing meanwhile. Each find is logged as a warning, with its place.
class StuckBotWatch {
public:
    /// Call every frame.
    void Look();
    int Count() const { return static_cast<int>(stuckSeats.size()); }

private:
    struct Stay {
        Vec3 spot;
        float since = 0;
    };

    float nextLook = 0;
    std::map<std::uint64_t, Stay> stays; // by body
    std::set<int> stuckSeats;
};

} // namespace tolvenar
