#include "StuckBotWatch.h"

#include "game/characters/Character.h"
#include "game/match/GameManager.h"

namespace tolvenar {
namespace {

constexpr float lookInterval = 0.5f; // seconds
constexpr float longestStay = 20;    // seconds
/// Measured on the flat, and wide enough that hopping or shuffling against a wall does not pass for getting on.
constexpr float spotRadius = 6;
/// Far enough below the height at which a falling body is put back.
constexpr float lostBelow = -100;

} // namespace

void StuckBotWatch::Look() {
    const float now = Time::Now();
    if (now < nextLook) return;
    nextLook = now + lookInterval;

    std::map<std::uint64_t, Stay> current;
    for (const Ref<Character>& bot : GameManager::instance->LivingCharacters()) {
        if (!bot->isBot || bot->IsOutOfAction()) continue;
        const Vec3 at = bot->object.Position();
        const auto before = stays.find(bot.Serial());
        const bool stayed = before != stays.end() && Distance(before->second.spot.Flat(), at.Flat()) < spotRadius;
        const Stay stay = current[bot.Serial()] = stayed ? before->second : Stay{at, now};
        const bool stuck = now - stay.since >= longestStay || at.y < lostBelow;
        if (stuck && stuckSeats.insert(bot->botId).second)
            Log::Warning("Bot {} ({}) is stuck at ({:.0f}, {:.0f}, {:.0f}) after {:.0f} s", bot->botId,
                         bot->object.name, at.x, at.y, at.z, GameManager::instance->inGameTimer);
    }
    stays = std::move(current);
}

} // namespace tolvenar
