#pragma once

#include "game/characters/variants/DoubleJumper.h"

namespace tolvenar {

class MarshHammer;
class ParticleSystem;

/// A s'more with two marshmallow hammers to swing, throw and fetch. The fewer he carries, the faster he is.
class Graham : public DoubleJumper {
public:
    List<Ref<MarshHammer>> hammers; // those in hand, the right one first
    Ref<TriggerBixel> hammerTrigger, nukeTrigger;
    Ref<ParticleSystem> nuke; // the slam's blast, on the object of its trigger
    float nukeTime = 2;       // seconds for which the blast hurts
    float minNuke = 1, maxNuke = 5;
    float maxNukeTime = 1; // seconds of falling that give the largest blast
    Ref<AudioSource> swingSound, throwSound, nukeSound;

    static void DeclareCalls(Calls<Graham>& calls);

    void AttackZero(Vec3) override;
    void AttackOne(Vec3 dir) override;
    void ShiftMove(Vec3) override;
    void PickUpHammer(MarshHammer& pickUp);
    void EnableMe(bool asBot, int teamId, Vec3 position) override;
    void ChangeStateOnInteract(bool state) override;
    void ChangeStateOnInteractVehicle(bool state) override;

    void ConnectedPlayerLoaded(Player joiner) override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision&) override { slam = true; }

private:
    void ReadInput() override;
    bool TryRight() override;
    void UseLeft() override;
    void UseRight() override;
    void UseShift() override;
    void EndAbilities() override;
    void ShowDoubleJump() override;

    Routine ThrowBixel(Vec3 target);
    void ThrowBixelAfterAnim(Vec3 dir);
    void LetGo(MarshHammer& hammer, Vec3 from, Vec3 dir);
    void SyncHammer(int index, Vec3 position);
    void ShowHammers(bool shown);
    void MatchPaceToLoad();
    Routine GroundSlam();
    void EndFall();

    List<Ref<MarshHammer>> initialHammers;
    Pose initialRightHand, initialLeftHand; // of a hammer, in each hand
    float pace = 1;                         // the share of his speed and jump that the load leaves him
    bool handsFree = true;
    RoutineHandle slamming;
    bool falling = false, slam = false; // in the slam's drop; it has met something
};

} // namespace tolvenar
