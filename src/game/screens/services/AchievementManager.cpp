/*
 * Translates the game's name for an achievement into the service's id and reports it there as
 * complete, provided the player is signed in.
 */
#include "game/screens/services/AchievementManager.h"

#include "game/screens/services/GamesService.h"

#include <algorithm>

namespace tolvenar {

void AchievementManager::OnCreate() {
    if (!instance) instance = this;
}

void AchievementManager::UnlockAchievement(const std::string& achievementName) const {
    const auto row = std::ranges::find(achievements, achievementName, &Achievement::achievementName);
    // Checked before the sign-in, so that an unknown name is logged for a signed-out player too.
    if (row == achievements.end()) return Log::Error("Achievement does not exist");
    if (!GamesService::instance->SignedIn()) return;
    // The callback holds its own copy of the name and does not depend on the caller's string.
    GamesService::instance->ReportProgress(row->androidId, GamesService::complete, [achievementName](bool accepted) {
        if (accepted)
            Log::Info("done reporting");
        else
            Log::Warning("The games service refused the achievement {}", achievementName);
    });
}

void AchievementManager::ShowAchievements() {
    if (GamesService::instance->SignedIn()) GamesService::instance->showView();
}

} // namespace tolvenar
