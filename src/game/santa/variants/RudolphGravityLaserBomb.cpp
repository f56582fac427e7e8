#include "game/santa/variants/RudolphGravityLaserBomb.h"

#include "game/world/hazards/GravityPull.h"

namespace tolvenar {

void RudolphGravityLaserBomb::Explode() {
    constexpr float pullDelay = 0.5f; // seconds
    Log::Info("Starting the spawn");
    Log::Info("Spawing triggers");
    const Vec3 spot = object.Position();
    impactPool.GetTCObject(team, attackerViewId, mine, spot, {}).GetInChildren<GravityPull>()->ShrinkMe();
    After(pullDelay, [this, spot] { pullTriggerPool.GetTCObject(team, attackerViewId, mine, spot, {}); });
}

} // namespace tolvenar
