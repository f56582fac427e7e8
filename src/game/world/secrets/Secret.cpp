/*
 * Leaves a secret's decisive step to the master, while the other machines hold theirs in case they
 * become master.
 */
#include "game/world/secrets/Secret.h"

#include "game/bots/creatures/AIBot.h"
#include "game/screens/services/AchievementManager.h"

namespace tolvenar {

void Secret::Reward(const Player& solver, const std::string& achievement) {
    if (solver == Network::LocalPlayer()) AchievementManager::instance->UnlockAchievement(achievement);
}

bool Secret::SentBy(const Player& solver) {
    if (solver == Network::Sender()) return true;
    Network::RefuseCall();
    return false;
}

void Secret::AsMaster(std::function<void()> step) {
    // A newer step replaces the one held. `OnMasterChanged` passes in whatever was held, perhaps
    // nothing, hence the check further down.
    if (!Network::IsMaster())
        undecided = std::move(step);
    else if (step)
        step();
}

void Secret::Wake(AIBot& creature, int team) {
    Settle();
    if (!creature.dead && (!creature.object.IsActive() || creature.team != team)) creature.SetTeam(team);
}

} // namespace tolvenar
