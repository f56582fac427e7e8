#pragma once

#include "game/santa/Santa.h"

namespace tolvenar {

class ChickenAI;
class MeshRenderer;

/// Eats nobody: fires a gun and carrots (pool 0), hops high and lands hard, and throws eggs that hatch into chickens.
class Bunny : public Santa {
public:
    struct EggAttack {
        std::string throwAnim = "Throw";
        float waitTime = 1; // seconds in the hand
        float throwForce = 50;
        Ref<RigidBody> theEgg;
        Ref<Collider> eggCol;
        Ref<MeshRenderer> eggRenderer;
        Ref<SceneObject> eggPosition;
        MultiParticleSystem particles; // of the hatch
    };

    Ref<AudioSource> carrotShotSound, eggThrow, eggThrowStart;
    EggAttack eggAttack;
    List<Ref<ChickenAI>> myChickens; // inactive children until they hatch
    Ref<SceneObject> shootPos;

    static void DeclareCalls(Calls<Bunny>& calls);

    /// Of the first chicken that is not out and alive; -1 when there is none.
    int GetChickenId() const;
    /// On the owner. False when no chicken is free.
    bool ThrowEgg() const;
    void AttackOne(Vec3 dir) override;
    void ConnectedPlayerLoaded(Player joiner) override;

    void OnCreate() override;
    void OnDestroy() override;

private:
    void ReadInput() override;
    bool UseLeft() override;  // the gun
    bool UseRight() override; // a carrot
    bool UseShift() override; // an egg
    bool UseJump() override;  // a hop, from the ground only
    /// Takes the turn even with no egg to throw.
    bool TryShift() override;
    Routine BunnyJump();
    void Shift(Vec3 dir, int chickenId);
    Routine FlyEgg(Vec3 dir, int chickenId);
    void Hatch(int chickenId);
    void ActivateChicken(int id, Vec3 position, Quat rotation, int chickenHealth, int viewId);

    RoutineHandle eggFlight;
};

} // namespace tolvenar
