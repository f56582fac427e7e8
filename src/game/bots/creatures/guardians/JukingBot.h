#pragma once

#include "game/bots/creatures/AIBot.h"

namespace tolvenar {

/// A creature that dodges sideways now and then as it shoots, and has its special attacks armed from the start.
class JukingBot : public AIBot {
public:
    float jukeCd = 5; // see `IsDue`

    static void DeclareCalls(Calls<JukingBot>& calls);

    void OnCreate() override;

protected:
    /// The basic attack, perhaps with a dodge.
    Routine UseAttack(Attack& attack) override;
    /// Counts a basic attack as ten times the frame's length, and starts over once that has passed `threshold`.
    static bool IsDue(float& timer, float threshold);
    /// From `muzzle` towards the enemy, with scatter.
    Quat AimFrom(const SceneObject& muzzle) const;

private:
    Routine Juke(bool right);

    float jukeTimer = 0;
};

} // namespace tolvenar
