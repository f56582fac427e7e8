#pragma once

#include "game/bots/playable/AISanta.h"

namespace tolvenar {

// Each turns the names in its attack table into the calls that its Santa's player would send.

/// Knows "AnimateThrow", "GrappleAttackRPC" and, as a movement, "Roll".
class AIStelf : public AISanta {
private:
    void UseAttack(Attack& attack, float distance) override;
};

/// Knows "AnimateShot", "HandGrab" and, as a movement, "Roll".
class AICupid : public AISanta {
private:
    void UseAttack(Attack& attack, float distance) override;
};

/// Knows "AttackZero", "AttackOne" and "Shift".
class AIBunny : public AISanta {
private:
    void UseAttack(Attack& attack, float distance) override;
};

} // namespace tolvenar
