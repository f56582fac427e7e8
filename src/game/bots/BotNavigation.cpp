/*
 * Helpers that find places on the navigation mesh, choose a target and move a jumper. The searches
 * return an empty result when they fail, so callers must check before use.
 */
#include "game/bots/BotNavigation.h"

#include "engine/navigation/NavAgent.h"
#include "game/characters/Character.h"
#include "game/match/Match.h"

namespace tolvenar {
namespace {

constexpr int wanderTries = 30;
constexpr float leapTime = 1, leapHeight = 3;

} // namespace

std::optional<Vec3> FindWanderPoint(const NavAgent& agent, float range, float searchRadius,
                                    std::optional<Vec3> around) {
    for (int i = 0; i < wanderTries; ++i) {
        // The offset is drawn from a sphere, so a spot may lie above or below the mesh; hence the
        // search radius and the repeated tries.
        const Vec3 spot = around.value_or(agent.object.Position()) + Random::InsideUnitSphere() * range;
        if (const auto point = Navigation::Sample(spot, searchRadius, agent.size)) return point;
    }
    return {};
}

std::optional<Vec3> NearestStand(const NavAgent& agent) {
    // The wide search runs only if the near one finds nothing.
    for (const float radius : {20.f, 200.f})
        if (const auto point = Navigation::Sample(agent.object.Position(), radius, agent.size))
            return *point + Vec3::up * (agent.baseOffset * agent.object.Scale().y);
    return {};
}

Ref<Health> PickEnemyOf(int team) {
    auto enemies = Match::Get().LivingCharacters();
    enemies.RemoveIf([team](const auto& other) { return other->team == team || !other->IsTargetable(); });
    return enemies.empty() ? Ref<Character>() : Random::Pick(enemies);
}

Routine LeapAlongArc(Ref<SceneObject> jumper, Vec3 start, Vec3 end) {
    co_await Over(leapTime, [&](float t) {
        // 4 * (t - t * t) is 0 at both ends and 1 at t = 0.5, where the height is 4 * 3 * 0.25 =
        // 3.
        jumper->SetPosition(Lerp(start, end, t) + Vec3::up * (4 * leapHeight * (t - t * t)));
    });
}

} // namespace tolvenar
