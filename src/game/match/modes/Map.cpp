/*
 * Holds the mode whose spawn set is used, and finds a spawning character's heading by casting rays
 * to ever wider sides of the middle.
 */
#include "game/match/modes/Map.h"

#include "engine/physics/Physics.h"
#include "game/Layers.h"

namespace tolvenar {

void Map::SetMode(int mode) {
    selectedMode = mode;
    Log::Info("THE FOKING MODE IS {}", mode);
}

Quat Map::SpawnHeading(Vec3 spot) const {
    constexpr float clearView = 25;
    if (!middle) return {};
    const Quat inwards = Quat::LookRotation((*middle - spot).Flat());
    for (const float aside : {0, 30, -30, 60, -60, 90, -90}) {
        const Quat heading = inwards * Quat::Yaw(aside);
        if (!Physics::Raycast(spot, heading * Vec3::forward, clearView, layers::CamZoom)) return heading;
    }
    // All seven headings hit something within 25 units, so the character faces the middle anyway.
    return inwards;
}

} // namespace tolvenar
