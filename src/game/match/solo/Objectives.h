#pragma once

#include "engine/scene/Template.h"
#include "game/characters/Health.h"

// What completes a step of a tutorial or an objective of a challenge.

namespace tolvenar {

class Bixel;
class Gift;
class Item;
class Santa;

/// A place or a target, which counts once however many things touch it together.
class Goal {
public:
    /// Left behind for a moment when it is reached.
    Template cheer;

protected:
    /// Completes the tutorial's step, or else an objective of the challenge.
    void Reach(const SceneObject& where);

private:
    bool reached = false;
};

/// A challenge's target: one hit takes it.
class ChallengeObjective : public Health, public Goal {
public:
    void LoseHealth(int amount, Vec3 position, Vec3 dir, int attacker) override;
};

class RedTarget : public ChallengeObjective {
public:
    static void DeclareCalls(Calls<RedTarget>& calls);

private:
    void Effect() {}
};

/// A tutorial's target.
class ProjectileTriggerObjective : public Health, public Goal {
public:
    void LoseHealth(int amount, Vec3 position, Vec3 dir, int attacker) override;
};

/// A place to get to.
class TriggerObjective : public Component, public Goal {
public:
    bool destroy = false;

    void OnTriggerEnter(Collider& other) override;
};

/// Something to catch in Choccy's burst.
class ChoccyBlastTriggerObjective : public TriggerObjective {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// Lays out an item to be picked up.
class PickUpObjective : public Component {
public:
    Template toSpawn;
    Ref<Item> toPick;

    void OnStart() override;
    void OnFrame() override;
};

/// Brings on a Santa who never attacks, to be beaten.
class SantaSpawnObjective : public Component {
public:
    Ref<Santa> mySanta;

    void OnStart() override;
    void OnFrame() override;
};

/// Brings on a Bixel who fights back.
class BixelSpawnObjective : public Component {
public:
    Ref<Bixel> myBixel;

    void OnStart() override;
    void OnFrame() override;
};

/// Brings on a Bixel who stands still to be eaten.
class EatBixelObjective : public Component {
public:
    /// Enough that a stray shot does not skip the lesson.
    int bixelHealth = 500;
    Ref<Bixel> myBixel;

    void OnStart() override;
    void OnFrame() override;
};

/// Waits for the Santa of the step before to put his gift down.
class PresentDeliveredObjective : public Component {
public:
    Ref<Santa> mySanta;

    void OnFrame() override;
};

/// Lays out a gift for a Santa to take.
class PresentObjective : public Component {
public:
    Template toSpawn;
    Ref<Gift> toPick;
    /// Of the following step.
    Ref<PresentDeliveredObjective> p;

    void OnStart() override;
    void OnFrame() override;
};

} // namespace tolvenar
