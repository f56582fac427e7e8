#include "game/world/secrets/Secret.h"

#include "game/bots/creatures/AIBot.h"
#include "game/screens/services/AchievementManager.h"

namespace tolvenar {

void Secret::Reward(const Player& solver, const std::string& achievement) {
    if (solver == Network::LocalPlayer()) AchievementManager::instance->UnlockAchievement(achievement);
}

void Secret::Wake(AIBot& creature, int team) {
    if (!creature.dead && (!creature.object.IsActive() || creature.team != team)) creature.SetTeam(team);
}

} // namespace tolvenar
