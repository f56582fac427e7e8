#pragma once

#include "game/bots/creatures/AIBot.h"

namespace tolvenar {

/// A glass of milk that runs about screaming. Nothing hurts him, but a Santa can drink him.
class MilkMan : public AIBot {
public:
    Ref<AudioSource> scream;
    Ref<SceneObject> leftFoot, rightFoot, mouth;
    float legSpeed = 3;                    // strokes per second
    float endScaleX = 0.4f, endScaleY = 2; // of the mouth at its widest

    /// Stops him for good, in a Santa's hand.
    void BeCaught();

    void LoseHealth(int, Vec3, Vec3, int) override {}
    /// One that has been caught is gone for a joiner, though the master who was to take it away may be gone first.
    void ConnectedPlayerLoaded(Player joiner) override;
    bool IsTargetable() const override { return false; }
    void OnCreate() override;
    void OnFrame() override;

private:
    Vec3 leftRest, rightRest, mouthRest;
    float clock = 0;
};

} // namespace tolvenar
