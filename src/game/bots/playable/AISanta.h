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

    // The chase clock: after this many seconds of chasing, the bot stops for breath.
    float chaseTimer = 0, chaseTime = 5;
    bool pausing = false;

    float basicWaitTime = 4;       // seconds; set by the difficulty, and read by no bot
    float handGrabWaitTime = 0.5f; // seconds for which a grab holds the bot where it is
    int myDifficulty = -1000;      // the tutorial's, once it is set, and otherwise none

    /// Once the Santa is known: its health and the agent's speed, and the waits. Any other value changes nothing.
    Routine SetDifficulty(int difficulty);
    /// Holds the bot while its hand reaches out.
    void AttackOne();

    void OnCreate() override;
    void OnFrame() override;
    void OnAfterFrame() override;

protected:
    void Think() override;
    /// Adds the frame to the chase, and pauses when it has gone on long enough.
    void RunChaseClock();
    void LookForward() const;
    void SetWalking() const;

private:
    Routine BriefPause();
    void LookAtBixel() const;
};

/// Turns the attack table into Grommel's shots, presents and grabs.
class AIGrommel : public AISanta {
private:
    Vec3 GetPrediction(const Attack& attack, float distance) const override;
    void UseAttack(Attack& attack, float distance) override;
};

/// Only wanders, and stands still once it has been provoked. A new master does not take it over.
class AIRudolph : public AISanta {
public:
    void OnFrame() override;

private:
    void Think() override;
};

} // namespace tolvenar
