/*
 * Carries a creature's attacks from decision to aftermath. The owner checks cooldown and range,
 * then sends an index; StartAttack resolves it and starts UseAttack, which begins the attack,
 * waits out the animation, releases any shot and cleans up. After an extra attack the basic one
 * fills in until a timer arms another. The flags kite and interactingWithFollower tie this to the
 * movement code, which reads them as it steers.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "game/bots/creatures/AIBot.h"
#include "game/items/triggers/TriggerBixel.h"
#include "game/match/sync/RigidbodyMovementSync.h"

namespace tolvenar {

AIBot::Attack& AIBot::CurrentAttack() {
    return extraAttacks.HasIndex(currentAttackState) ? extraAttacks[currentAttackState] : basicAttack;
}

void AIBot::PreAttack() {
    const Attack& attack = CurrentAttack();
    if (attack.name == NONE || attack.cooldown) return;
    const bool inRange = DistanceToEnemy() < attack.attackRange;
    // A blow needs closeness, so a melee attack ends the circling even while the enemy is out of
    // range; Follow then heads straight for him.
    if (attack.isMelee) kite = false;
    if (attack.isMelee ? (meleeRange || inRange) && !travelingOffMesh : inRange)
        netView->Call("UseAttack", To::All, currentAttackState);
}

void AIBot::StartAttack(int id) {
    // The index arrives with a call, so it is checked before use; a negative one means the basic
    // attack.
    if (id >= extraAttacks.Count()) return Network::RefuseCall();
    Attack& attack = id < 0 ? basicAttack : extraAttacks[id];
    if (!dead && attack.name != NONE) Start(UseAttack(attack));
}

Routine AIBot::UseAttack(Attack& attack) {
    BeginAttack(attack);
    co_await Seconds(attack.animationTime);
    Release(attack);
    PostAttack(attack);
}

void AIBot::BeginAttack(Attack& attack) {
    // Counted from the start of the attack: with a cooldownTime of 3 and an animationTime of 1, it
    // is ready 2 seconds after the release.
    Cooldown(attack);
    if (attack.disableMovement) DisableForAttack(true);
    if (attack.animationTrigger != NONE) anim->SetTrigger(attack.animationTrigger);
    if (attack.sound) attack.sound->Play();
    // An agent that has arrived no longer turns, so a blow would miss an enemy who has stepped aside.
    if (kite || attack.isMelee) Start(LookAtFollower(kite ? attack.animationTime : attack.animationTime / 2));
    for (const auto& trigger : attack.damageToActivate) ActivateTrigger(*trigger);
    // A copy may have armed an extra attack sooner than the owner. It keeps that, as it may be the owner next.
    if (&attack != &basicAttack) currentAttackState = -1;
}

void AIBot::Release(Attack& attack) {
    if (attack.isMelee || dead || !currentEnemy) return;
    const Vec3 from = attack.projectilePos->Position();
    GetPooledObject(attack.projectilePool, from, Quat::LookRotation(GetEnemyPosition() - from));
}

void AIBot::PostAttack(Attack& attack) {
    // The clean-up comes before the check for death, so that volumes armed in BeginAttack are
    // disarmed even if the creature died in between.
    if (attack.disableMovement) DisableForAttack(false);
    for (const auto& trigger : attack.damageToActivate) DeactivateTrigger(*trigger);
    if (&attack == &basicAttack || dead) return;
    kite = Random::Chance(kiteChance);
    Start(SetAttackCooldown());
}

void AIBot::Cooldown(Attack& attack) {
    attack.cooldown = true;
    // The timer keeps a reference, so the Attack must stay in place until it fires; do not resize
    // extraAttacks meanwhile.
    After(attack.cooldownTime, [&attack] { attack.cooldown = false; });
}

void AIBot::DisableForAttack(bool state) {
    if (state)
        DisableAgent();
    else
        EnableAgent();
    if (rbSync) rbSync->SetEnabled(!state);
    interactingWithFollower = state;
}

Routine AIBot::SetAttackCooldown() {
    currentAttackState = -1;
    co_await Seconds(Random::Range(minAttackCool, maxAttackCool));
    SetNewAttackState();
    kite = Random::Chance(0.5f);
    // Follow steers a circling creature to wanderPos, so it gets a fresh point here.
    if (kite && !dead && IsMine()) NewWanderPoint();
}

void AIBot::SetNewAttackState() {
    currentAttackState = extraAttacks.empty() ? -1 : Random::Range(0, extraAttacks.Count());
}

Vec3 AIBot::GetEnemyPosition() const {
    const Vec3 target =
        currentEnemy ? currentEnemy->object.Position() : object.Position() + object.Forward() * wanderRange;
    return target + Random::InsideUnitSphere() * easiness;
}

// Needs an enemy; Think checks HasLiveEnemy before the attack code gets here.
float AIBot::DistanceToEnemy() const { return Distance(object.Position(), currentEnemy->object.Position()); }

void AIBot::FaceEnemy() const {
    if (currentEnemy) object.LookAlong((currentEnemy->object.Position() - object.Position()).Flat());
}

void AIBot::HoldFacing(Vec3 toLook) {
    object.LookAlong(toLook);
    interactingWithFollower = true;
}

void AIBot::Charge(float walkingSpeed) {
    agent->speed = walkingSpeed * 2;
    kite = false;
}

Routine AIBot::LookAtFollower(float time) {
    if (time <= 0) co_return;
    const Quat start = object.Rotation();
    co_await Over(time, [&](float t) {
        if (!currentEnemy || dead) return;
        // Turns the creature fully, just so that the result can be read back as the goal of the
        // blend. At t = 0.5 it ends up halfway between its starting rotation and the enemy's
        // present direction.
        FaceEnemy();
        object.SetRotation(Lerp(start, object.Rotation(), t));
    });
}

SceneObject& AIBot::GetPooledObject(TriggerBixelPool& pool, Vec3 position, Quat rotation) const {
    return pool.GetTCObject(team, ViewId(), IsMine(), position, rotation);
}

void AIBot::ActivateTrigger(TriggerBixel& trigger) const { trigger.Arm(team, ViewId(), IsMine()); }

void AIBot::DeactivateTrigger(TriggerBixel& trigger) const { trigger.Disarm(); }

} // namespace tolvenar
