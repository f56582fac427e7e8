#pragma once

#include "game/bots/playable/AIPlayableCharacter.h"

namespace tolvenar {

class Santa;

/// The Santa side's bot: it also aims the body and chest, and works the grabbing arm.
class AISanta : public AIPlayableCharacter {
public:
    static constexpr int TUTORIAL = -2, SUPEREASY = -1, EASY = 0, MED = 1, HARD = 2;

    Ref<SceneObject> chest, cameraPoint;
    Ref<Santa> mySanta;

    /// Sets the Santa's health and the agent's speed. Any other value changes nothing.
    void SetDifficulty(int difficulty);

    void OnCreate() override;
    void OnFrame() override;
    void OnAfterFrame() override;

protected:
    void Think() override;
    void LookForward() const;

private:
    void LookAtBixel() const;
};

/// Turns the attack table into Grommel's shots, presents and grabs.
class AIGrommel : public AISanta {
private:
    Vec3 GetPrediction(const Attack& attack, float distance) const override;
    void UseAttack(Attack& attack, float distance) override;
};

/// Only wanders, and stands still once it has been provoked.
class AIRudolph : public AISanta {
private:
    void Think() override;
};

} // namespace tolvenar
