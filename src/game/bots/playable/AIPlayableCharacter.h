#pragma once

#include "engine/scene/Component.h"
#include "net/client/Calls.h"

#include <optional>

namespace tolvenar {

class Character;
class Health;
class NavAgent;
class RigidBody;

/// Plays a character in place of a human: steers it over the navigation mesh, and sends the same attack calls that a
/// player's input would. Only the owner's machine decides.
class AIPlayableCharacter : public Component {
public:
    static constexpr int NOSTATE = -1, WANDER = 0, FOLLOW = 1;

    struct Attack {
        std::string name; // of the character's network call
        float attackRange = 50;
        float cooldownTime = 0.5f; // seconds; -1 lasts until `HardUndoCooldwon`
        float bulletSpeed = -1;    // for leading the target; -1 for no lead
        bool isMovement = false;   // a dash or roll, along the way the bot is going
        float disableTime = 1;     // seconds for which such a move takes over the body
        bool cooldown = false;

        void HardUndoCooldwon() { cooldown = false; }
    };

    List<Attack> extraAttacks; // in order of priority
    float easiness = 5;        // the radius of the aim's scatter
    float kiteChance = 0.5f;   // of roaming while it attacks, instead of closing in
    float switchEnemyChance = 0.5f;
    float followDistance = 7.5f;
    float wanderRange = 50, searchRadius = 20;
    /// Set, the bot roams within `wanderRange` of this spot, instead of wherever it has got to.
    std::optional<Vec3> home;
    Ref<Collider> enemyEnterZone;

    Ref<Character> myChar;
    Ref<Health> currentEnemy;
    int currentState = NOSTATE;

    static void DeclareCalls(Calls<AIPlayableCharacter>& calls);

    void SetSpecificState(int newState);
    /// Someone has hit the bot, or come close.
    void PossiblySwitchTarget(Ref<Health> other);
    bool HasLiveEnemy() const;
    /// The enemy's position, scattered.
    virtual Vec3 GetPositionAroundEnemy() const;
    /// Something else moves the body until `EnableAgent`; no move of the bot's own gives it back sooner.
    void DisableAgent();
    void EnableAgent();
    /// Switches the driver off with its agent and its senses.
    virtual void Stop();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

protected:
    /// One frame of the owner's decisions, while the agent is on.
    virtual void Think();
    virtual void Wander();
    virtual void Follow();
    virtual void PreAttack();
    virtual void UseAttack(Attack& attack, float distance);
    virtual void PostAttack(Attack& /*attack*/) {}
    virtual Vec3 GetPrediction(const Attack& attack, float distance) const;

    void NewStateRandom();
    void NewState();
    void NewWanderPoint();
    void FindEnemy();
    void SetFollower(Ref<Health> enemy);
    /// Rolls whether it roams round its enemy or closes in.
    void SetKiteChance() { kite = Random::Chance(kiteChance); }
    /// Where to head for to close in on the enemy: just short of its body.
    Vec3 Approach(const Health& enemy) const;
    void Cooldown(Attack& attack);
    /// Starts the leap when the agent has come to a link.
    void JumpAtLink();
    /// Lets slows and boosts reach the bot.
    void MatchWalkingSpeed() const;
    virtual void SetSensing(bool on) const;
    Routine TempDisableAgent(float time);
    /// Leaves the body to physics for a while.
    Routine TempRb(float time);

    Ref<NavAgent> agent;
    Ref<RigidBody> rb;
    bool travelingOffMesh = false;
    bool gotInitialized = false;

private:
    /// Takes over after the old owner has left.
    void Initialize();
    void SetAgentOn(bool on) const;
    /// True when it has: the bot has left the mesh.
    bool FallIfOffMesh();
    /// Whether the bot has stood its ground for long while closing in.
    bool HoldsGroundTooLong();
    Routine Fall();
    void Jump(Vec3 start, Vec3 end);
    Routine Leap(Vec3 start, Vec3 end);

    float followTimer = 0;
    bool kite = false;
    bool held = false; // by `DisableAgent`
    Vec3 standOffSpot;
    float standOffSince = 0; // on the game's clock
    RoutineHandle airborne;
};

/// A bot's senses: an enemy that enters the volume may become its target.
class PlayableBotTrigger : public Component {
public:
    Ref<AIPlayableCharacter> myBot;

    void OnTriggerEnter(Collider& other) override;
};

} // namespace tolvenar
