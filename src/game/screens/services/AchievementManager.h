#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

/// Reports what the local player has achieved to the games service.
class AchievementManager : public Component {
public:
    static inline Ref<AchievementManager> instance;

    struct Achievement {
        std::string achievementName; // what the game calls it
        std::string androidId;       // what the games service calls it
    };

    List<Achievement> achievements;

    /// To be called only on the machine whose player earned it.
    void UnlockAchievement(const std::string& achievementName) const;
    static void ShowAchievements();

    void OnCreate() override;
};

} // namespace tolvenar
