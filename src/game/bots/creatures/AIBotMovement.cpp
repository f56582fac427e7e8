/*
 * Moves a creature over the navigation mesh, and through the air where it has to leave it. Think
 * drives this: it runs Wander or Follow for the current state, and these set the agent's
 * destination or change the state. The enemy is shared through the SyncEnemy call, while the state
 * and kite are set locally. Falls and leaps are routines that share one handle, airborne, so that
 * a new leap stops whatever was under way.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "game/Layers.h"
#include "game/bots/BotNavigation.h"
#include "game/bots/creatures/AIBot.h"
#include "game/match/sync/RigidbodyMovementSync.h"

namespace tolvenar {
namespace {

constexpr float groundMargin = 0.5f;
constexpr float longestFall = 3; // seconds
constexpr float fastestFall = 60;

} // namespace

void AIBot::Think() {
    if (currentState == WANDER) {
        Wander();
    } else if (currentState == FOLLOW && !interactingWithFollower) {
        Follow();
        // Follow may just have given up the enemy, so this asks again before the attack code
        // measures the distance to him.
        if (HasLiveEnemy()) DetermineAttack();
        if (kite) FaceEnemy();
    }
    agent->updateRotation = currentState != FOLLOW || !kite;
    // travelingOffMesh keeps one link from sending a Jump on every pass while the leap is under
    // way.
    if (agent->IsEnabled() && agent->IsOnLink() && !travelingOffMesh)
        netView->Call("Jump", To::All, object.Position(), agent->LinkEnd());
}

void AIBot::DisableAgent() const {
    agent->SetUpdatePosition(false);
    agent->SetEnabled(false);
}

void AIBot::EnableAgent() const {
    if (dead || !IsMine()) return;
    agent->SetUpdatePosition(true);
    agent->SetEnabled(true);
}

Routine AIBot::TempDisableAgent(float time) {
    // Calls must not overlap: a second one would store the 0 and put that back at its end.
    const float speed = std::exchange(agent->speed, 0.f);
    co_await Seconds(time);
    agent->speed = speed;
}

// States

void AIBot::SetSpecificState(int newState) {
    currentState = newState;
    if (IsMine()) NewState();
}

void AIBot::NewStateRandom() { SetSpecificState(Random::Chance(0.5f) ? WANDER : FOLLOW); }

void AIBot::NewState() {
    if (currentState == WANDER)
        NewWanderPoint();
    else if (currentState == FOLLOW)
        FindEnemy();
}

void AIBot::Wander() {
    if (FallIfOffMesh() || agent->IsOnLink() || !agent->HasArrived()) return;
    // Follow comes here too while the creature circles. It then takes another point and keeps its
    // state, whereas a plain wanderer draws a new state.
    if (currentState == FOLLOW)
        NewWanderPoint();
    else
        NewStateRandom();
}

void AIBot::NewWanderPoint() {
    if (currentEnemy && !HasLiveEnemy()) return;
    if (const auto point = FindWanderPoint(*agent, wanderRange, searchRadius)) WanderTo(*point);
}

void AIBot::WanderTo(Vec3 point) {
    wanderPos = point;
    if (agent->IsEnabled()) agent->SetDestination(point);
    if (currentState != FOLLOW) currentState = WANDER;
}

void AIBot::Follow() {
    if (!HasLiveEnemy()) return NewStateRandom();
    if (FallIfOffMesh()) return;
    agent->SetDestination(kite ? wanderPos : currentEnemy->object.Position());
    if (kite) Wander();
}

// Enemies

void AIBot::FindEnemy() {
    if (HasLiveEnemy()) return;
    if (const auto enemy = PickEnemyOf(team)) return SetFollower(enemy);
    netView->Call("SyncEnemy", To::All, noAttacker);
    SetSpecificState(WANDER);
}

void AIBot::SetFollower(Ref<Health> enemy) {
    netView->Call("SyncEnemy", To::All, enemy->ViewId());
    currentState = FOLLOW;
    kite = Random::Chance(kiteChance);
}

void AIBot::SyncEnemy(int viewId) {
    const auto enemy = NetworkView::Find<Health>(viewId);
    // meleeRange was noted for the former enemy, so it says nothing about a new one.
    if (enemy != currentEnemy) meleeRange = false;
    currentEnemy = enemy;
}

void AIBot::PossiblySwitchTarget(Ref<Health> other) {
    if (dead || !other || other->team == team || !other->IsTargetable()) return;
    if (!HasLiveEnemy() || Random::Chance(switchEnemyChance)) SetFollower(other);
}

// Off the mesh

bool AIBot::IsGrounded() const {
    return static_cast<bool>(
        Physics::Raycast(object.Position(), Vec3::down, groundDistance + groundMargin, layers::ground));
}

void AIBot::PressDown(float force) const {
    if (!rb->IsKinematic() && rb->Velocity().y > -fastestFall) rb->AddForce(Vec3::down * force);
}

bool AIBot::FallIfOffMesh() {
    if (agent->IsOnMesh() || agent->IsOnLink()) return false;
    if (!airborne) airborne = Start(Fall());
    return true;
}

Routine AIBot::Fall() {
    if (!rb) co_return;
    DisableAgent();
    rb->SetKinematic(false);
    // The limit of 3 seconds ends a fall that meets no ground.
    for (float time = 0; time < longestFall && !IsGrounded(); time += Time::Delta()) co_await NextFrame();
    rb->SetKinematic(true);
    EnableAgent();
    if (dead) co_return;
    if (const auto spot = agent->IsOnMesh() ? std::nullopt : NearestStand(*agent)) { // no creature can walk here
        DisableAgent();
        co_await LeapAlongArc(object, object.Position(), *spot);
        EnableAgent();
    }
    // A follower gets its destination from Follow on each pass; a wanderer needs a new one here.
    if (currentState == WANDER) NewWanderPoint();
}

void AIBot::Jump(Vec3 start, Vec3 end) {
    if (dead || !rbSync) return;
    airborne.Stop();
    airborne = Start(Leap(start, end));
}

Routine AIBot::Leap(Vec3 start, Vec3 end) {
    travelingOffMesh = true;
    rbSync->SetEnabled(false);
    co_await LeapAlongArc(object, start, end);
    travelingOffMesh = false;
    // No wait may come between clearing travelingOffMesh and this, or Think could find the agent
    // still on the link and send a second Jump.
    if (agent->IsEnabled()) agent->CompleteLink();
    rbSync->SetEnabled(true);
}

} // namespace tolvenar
