#pragma once

#include "game/characters/Health.h"
#include "game/items/triggers/TriggerBixelPool.h"

namespace tolvenar {

class Animator;
class AudioSource;
class NavAgent;
class RigidBody;
class RigidbodyMovementSync;

/// A creature: it roams the navigation mesh, picks an enemy, closes in or circles it, and works through its attacks.
/// The owner's machine decides and sends calls; attacks, leaps and damage play on every machine.
class AIBot : public Health {
public:
    static constexpr int NOSTATE = -1, WANDER = 0, FOLLOW = 1;
    /// As an attack's name it disables the attack; as its animation, it plays none.
    static constexpr const char* NONE = "NONE";

    struct Attack {
        std::string name;
        float attackRange = 50; // from middle to middle
        TriggerBixelPool projectilePool;
        Ref<SceneObject> projectilePos;
        bool disableMovement = false;
        bool isMelee = false;
        List<Ref<TriggerBixel>> damageToActivate; // armed while the attack lasts
        float cooldownTime = 0.5f;                // seconds
        std::string animationTrigger = "carrot";
        float animationTime = 0; // seconds from the start to the release
        Ref<AudioSource> sound;  // played at the start; optional
        bool cooldown = false;
    };

    int aiSpawnId = 0;
    float easiness = 5;      // the radius of the aim's scatter
    float kiteChance = 0.2f; // of roaming while it attacks, instead of closing in
    float switchEnemyChance = 0.2f;
    float minAttackCool = 2, maxAttackCool = 6; // seconds until the next extra attack is armed
    float wanderRange = 50, searchRadius = 20;
    Attack basicAttack{.name = NONE};
    List<Attack> extraAttacks;
    Ref<SceneObject> ui; // the health bar; while it is hidden, nothing hurts
    Ref<Image> myHealth;
    /// The puff and the sound of its death, which outlive it; optional.
    Template dieEffect;
    bool removable = true; // not when a secret refers to it

    // Found at creation.
    Ref<NavAgent> agent;
    Ref<RigidBody> rb;
    Ref<RigidbodyMovementSync> rbSync;
    Ref<Animator> anim;

    Ref<Health> currentEnemy;
    int currentState = NOSTATE;
    bool meleeRange = false; // the enemy is inside the `MeleeZone`

    static void DeclareCalls(Calls<AIBot>& calls);

    /// Wakes the creature to fight for that team.
    void SetTeam(int teamId);
    void SetSpecificState(int newState);
    /// On the owner: someone has hit the creature, or come close.
    virtual void PossiblySwitchTarget(Ref<Health> other);
    virtual void SetFollower(Ref<Health> enemy);
    bool HasLiveEnemy() const { return currentEnemy && currentEnemy->IsTargetable(); }
    bool IsDead() const { return dead; }
    void SetSpawned() { wasSpawned = true; }
    bool WasSpawned() const { return wasSpawned; }
    /// Has the joiner create the creature, if it was spawned during the match.
    void SendSpawnCall(Player joiner) const;
    /// On the owner or the master: destroys the creature on every machine, also for those who join later.
    void RemoveEverywhere() const;

    void LoseHealth(int amount, Vec3 position, Vec3 dir, int attacker) override;
    /// Dies at no health.
    void SyncMe(int value) override;
    void ConnectedPlayerLoaded(Player joiner) override;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

protected:
    // Life (AIBot.cpp)

    virtual void Die();
    /// Brings a dead creature back, with full health and no attack under way.
    virtual void EnableMe();
    /// A copy aims its shots by itself, so it must know the enemy.
    void TellOfEnemy(Player joiner);
    /// Shows `dieEffect`.
    void PlayDeath() const;
    /// Deactivates the object after a while.
    Routine WaitDestroy(float time);

    // Getting about (AIBotMovement.cpp)

    virtual void Wander();
    virtual void Follow();
    virtual void NewStateRandom();
    virtual void NewWanderPoint();
    virtual void Jump(Vec3 start, Vec3 end);
    virtual Routine Fall();
    virtual Routine TempDisableAgent(float time);
    void NewState();
    void FindEnemy();
    /// Makes `point` the wander point, and heads for it.
    void WanderTo(Vec3 point);
    void DisableAgent() const;
    /// Does nothing on a dead creature or another machine's.
    void EnableAgent() const;
    bool IsGrounded() const;
    /// One physics step's extra weight, which stops growing the speed of a fall at a limit.
    void PressDown(float force) const;

    // Attacks (AIBotAttacks.cpp)

    virtual void DetermineAttack() { PreAttack(); }
    /// On the owner: sends "UseAttack" when the armed attack is ready and in range.
    virtual void PreAttack();
    /// On every machine: `BeginAttack`, the wait, `Release` and `PostAttack`.
    virtual Routine UseAttack(Attack& attack);
    virtual void PostAttack(Attack& attack);
    virtual void InteractWithFollowing(Vec3 /*dir*/) {}
    /// Holds the creature still, or lets it go on.
    virtual void DisableForAttack(bool state);
    virtual void SetNewAttackState();
    /// Scattered; straight ahead without an enemy.
    virtual Vec3 GetEnemyPosition() const;
    /// The cooldown, the hold, the animation, the sound and the damage volumes.
    void BeginAttack(Attack& attack);
    /// Fires a ranged attack's projectile, if there is still an enemy.
    void Release(Attack& attack);
    void Cooldown(Attack& attack);
    /// The extra attack that is armed, or else the basic one.
    Attack& CurrentAttack();
    /// Arms a random extra attack after a pause. Without it, a creature only ever uses its basic attack.
    Routine SetAttackCooldown();
    Routine LookAtFollower(float time);
    void FaceEnemy() const;
    void HoldFacing(Vec3 toLook);
    /// Runs straight at the enemy, at twice `walkingSpeed`.
    void Charge(float walkingSpeed);
    float DistanceToEnemy() const;

    // Each stamps the trigger with this creature's team and id; only the owner's copy reports hits.
    SceneObject& GetPooledObject(TriggerBixelPool& pool, Vec3 position, Quat rotation) const;
    void ActivateTrigger(TriggerBixel& trigger) const;
    void DeactivateTrigger(TriggerBixel& trigger) const;

    bool interactingWithFollower = false; // an attack holds it
    bool travelingOffMesh = false;
    bool gotInitialized = false; // the owner has set it going
    bool kite = false;
    int currentAttackState = -1; // an index into `extraAttacks`, or -1 for the basic attack
    float groundDistance = 0;
    Vec3 wanderPos;

private:
    void Think();
    void SyncEnemy(int viewId);
    /// On every machine; the owner also tells the others, who may not have counted that far.
    void DieOfHits();
    void StartAttack(int id);
    void Vanish();
    /// True when it has: the creature has left the mesh.
    bool FallIfOffMesh();
    Routine Leap(Vec3 start, Vec3 end);

    bool wasSpawned = false, woken = false;
    RoutineHandle airborne;
};

/// A creature's senses: an enemy that enters the volume may become its target.
class BotTrigger : public Component {
public:
    Ref<AIBot> myBot;

    void OnTriggerEnter(Collider& other) override;
};

/// A creature's reach: an enemy inside the volume can be struck, however far away its middle is.
class MeleeZone : public Component {
public:
    Ref<AIBot> myBot;

    void OnTriggerEnter(Collider& other) override { Note(other, true); }
    void OnTriggerExit(Collider& other) override { Note(other, false); }

private:
    void Note(const Collider& other, bool inside) const;
};

} // namespace tolvenar
