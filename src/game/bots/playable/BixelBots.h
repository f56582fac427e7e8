#pragma once

#include "game/bots/playable/AIBixel.h"

namespace tolvenar {

class MrNut;
class Sugar;
class Tank;

// The drivers of the Bixel variants. These need no more than their attack table:
using AIGraham = AIBixel;
using AINinjasnap = AIBixel;
using AICreameo = AIBixel;
using AIMilky = AIBixel;
using AIChiccy = AIBixel;

/// Flips as it dashes.
class AIChoccy : public AIBixel {
private:
    void UseAttack(Attack& attack, float distance) override;
};

/// Holds the trigger down until the minigun overheats.
class AISugar : public AIBixel {
public:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnAfterFrame() override;

private:
    void UseAttack(Attack& attack, float distance) override;
    Routine Minigun();

    Ref<Sugar> sugar;
    RoutineHandle minigunning;
};

/// Fires its guns in turn, and charges the great nut to the full.
class AIMrNut : public AIBixel {
public:
    void OnCreate() override;
    void OnAfterFrame() override;

private:
    void UseAttack(Attack& attack, float distance) override;

    Ref<MrNut> nut;
};

/// Looses each volley once all of it is lifted.
class AINisiar : public AIBixel {
private:
    void UseAttack(Attack& attack, float distance) override;
};

/// Does one thing at a time, and lowers its shield again.
class AITank : public AIBixel {
public:
    static void DeclareCalls(Calls<AITank>& calls);

    void OnCreate() override;

private:
    void UseAttack(Attack& attack, float distance) override;
    void AttOne();
    void Shield(Vec3 dir);

    Ref<Tank> tank;
};

} // namespace tolvenar
