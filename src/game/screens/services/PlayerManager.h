#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

class Image;
class Text;

/// The widgets that show a level and the way to the next.
struct PlayerLevelDisplay {
    Ref<Text> xpText, levelText;
    Ref<Image> xpBar;

    void SetXpText(int currentXp, int totalXp) const;
    void SetLevelText(int level) const;
};

/// The signed-in player's level and experience. Gains are shown, but not stored.
class PlayerManager : public Component {
public:
    static inline Ref<PlayerManager> instance;

    /// Preference keys.
    static constexpr const char *LEVEL = "PlayerLevel", *XP = "xp";

    PlayerLevelDisplay levelDisplay;
    int currentLevel = 0, currentExperience = 0, totalXp = 0;

    static int GetExperienceNeeded(int level);
    void OnAuthentication() { LoadExperience(); }
    void UpdateExperience(int gained);
    void LevelUp();

    void OnCreate() override;

private:
    void LoadExperience();
    void Show() const;
};

} // namespace tolvenar
