/*
 * Turns experience into levels and shows both. Once the player has signed in, level and experience
 * are read from the preferences; later gains are added in memory and carried over as many levels
 * as they pay for.
 */
#include "game/screens/services/PlayerManager.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tolvenar {

void PlayerLevelDisplay::SetXpText(int currentXp, int totalXp) const {
    xpText->text = fmt::format("{}/{}", currentXp, totalXp);
    xpBar->SetFill(static_cast<float>(currentXp) / static_cast<float>(totalXp));
}

void PlayerLevelDisplay::SetLevelText(int level) const { levelText->SetNumber(level); }

void PlayerManager::OnCreate() {
    if (!instance) instance = this;
}

int PlayerManager::GetExperienceNeeded(int level) {
    constexpr int perLevel = 100;
    return level * perLevel;
}

void PlayerManager::LoadExperience() {
    constexpr int highestLevel = 1'000'000; // a damaged file must not give a level that needs nothing, or overflows
    currentLevel = std::clamp(Preferences::GetInt(LEVEL, 1), 1, highestLevel);
    currentExperience = Preferences::GetInt(XP);
    totalXp = GetExperienceNeeded(currentLevel);
    Show();
}

void PlayerManager::UpdateExperience(int gained) {
    currentExperience += gained;
    currentExperience < totalXp ? Show() : LevelUp();
}

// Takes one level's cost on each pass: 350 experience at level 1 leaves 250 at level 2, then 50 at
// level 3, short of the 300 needed. The first pass does not test, so currentExperience must have
// reached totalXp before the call.
void PlayerManager::LevelUp() {
    do {
        currentExperience -= totalXp;
        totalXp = GetExperienceNeeded(++currentLevel);
    } while (currentExperience >= totalXp);
    Show();
}

void PlayerManager::Show() const {
    levelDisplay.SetXpText(currentExperience, totalXp);
    levelDisplay.SetLevelText(currentLevel);
}

} // namespace tolvenar
