/*
 * Steers a character for its owner's machine as a small state machine: WANDER goes from point to
 * point, FOLLOW closes in on `currentEnemy` or circles it, and attacks. OnFrame leads to Think,
 * which runs the state, then the attacks, then any jump at a link. Attacks and jumps go out as
 * network calls, so that the other machines play them too. Falls and leaps share the one
 * `airborne` routine, while `held` keeps the agent off whenever something else moves the body.
 */
#include "game/bots/playable/AIPlayableCharacter.h"

#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/bots/BotNavigation.h"
#include "game/characters/Character.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/match/sync/RigidbodyMovementSync.h"

namespace tolvenar {
namespace {

constexpr float repathInterval = 0.5f; // seconds
constexpr float longestFall = 3;       // seconds
/// A fight in which neither side gives way, against a tough creature say, is carried on on the move after this long.
constexpr float longestStandOff = 8; // seconds
constexpr float standOffRadius = 3;
constexpr float bodyGap = 0.5f; // left between two bodies when a bot has closed in

float BodyRadius(const SceneObject& character) {
    // Half the width of the capsule's world bounds, so scale counts: bounds 3 wide give 1.5. A
    // character without a capsule counts as a point.
    const Ref<CapsuleCollider> body = character.Get<CapsuleCollider>();
    return body ? body->WorldBounds().Size().x / 2 : 0;
}

} // namespace

void AIPlayableCharacter::DeclareCalls(Calls<AIPlayableCharacter>& calls) {
    calls.Add("SetSpecificState", &AIPlayableCharacter::SetSpecificState, From::Owner);
    calls.Add("Jump", &AIPlayableCharacter::Jump, From::Owner);
    calls.Ignore("InteractWithFollowing");
}

void AIPlayableCharacter::OnCreate() {
    myChar = object.Get<Character>();
    agent = object.Get<NavAgent>();
    rb = object.Get<RigidBody>();
}

void AIPlayableCharacter::OnStart() {
    // Doubles as the mark of ownership: a copy on another machine starts with agent and senses
    // off, and OnFrame calls Initialize once the character has become this machine's own.
    gotInitialized = myChar->IsMine();
    held = false;
    SetAgentOn(gotInitialized);
    SetSensing(gotInitialized);
    if (gotInitialized) SetSpecificState(WANDER);
}

void AIPlayableCharacter::Initialize() {
    AIPlayableCharacter::OnStart();
    myChar->netView->Call("SetSpecificState", To::Others, WANDER);
}

void AIPlayableCharacter::Stop() {
    airborne.Stop();
    // A leap that is cut short never reaches its own line that clears this flag, and a flag left
    // set would block later jumps and dashes.
    travelingOffMesh = false;
    currentEnemy = nullptr;
    SetAgentOn(false);
    SetSensing(false);
    SetEnabled(false);
}

void AIPlayableCharacter::SetSensing(bool on) const { enemyEnterZone->SetEnabled(on); }

void AIPlayableCharacter::DisableAgent() {
    held = true;
    SetAgentOn(false);
}

void AIPlayableCharacter::EnableAgent() {
    held = false;
    SetAgentOn(true);
}

void AIPlayableCharacter::SetAgentOn(bool on) const {
    // `held` outranks every request: if a dash's TempDisableAgent ends while the bot sits in a
    // vehicle, its SetAgentOn(true) still leaves the agent off.
    agent->SetUpdatePosition(on && !held);
    agent->SetEnabled(on && !held);
}

void AIPlayableCharacter::OnFrame() {
    if (!myChar->IsMine()) return;
    if (!gotInitialized) Initialize();
    if (agent->IsEnabled()) Think();
}

void AIPlayableCharacter::Think() {
    if (currentState == WANDER) {
        Wander();
    } else if (currentState == FOLLOW) {
        Follow();
        if (HasLiveEnemy()) PreAttack();
    }
    JumpAtLink();
}

void AIPlayableCharacter::MatchWalkingSpeed() const {
    agent->speed = myChar->rbMove->speed * myChar->rbMove->tempSpeedFactor;
}

// States

void AIPlayableCharacter::SetSpecificState(int newState) {
    currentState = newState;
    // Other machines only note the state; choosing a destination or an enemy is left to the owner.
    if (myChar->IsMine()) NewState();
}

void AIPlayableCharacter::NewStateRandom() { SetSpecificState(Random::Chance(0.5f) ? WANDER : FOLLOW); }

void AIPlayableCharacter::NewState() {
    if (currentState == WANDER)
        NewWanderPoint();
    else if (currentState == FOLLOW)
        FindEnemy();
}

void AIPlayableCharacter::Wander() {
    if (FallIfOffMesh() || agent->IsOnLink() || !agent->HasArrived()) return;
    // Follow calls this too while the bot kites. It must then stay in FOLLOW, so it gets another
    // point instead of the even draw between the two states.
    if (currentState == FOLLOW)
        NewWanderPoint();
    else
        NewStateRandom();
}

void AIPlayableCharacter::NewWanderPoint() {
    const auto point = FindWanderPoint(*agent, wanderRange, searchRadius, home);
    // With no point found the old destination and state stand; a bot that has arrived tries again
    // on a later frame.
    if (!point) return;
    if (agent->IsEnabled()) agent->SetDestination(*point);
    if (currentState != FOLLOW) currentState = WANDER;
}

void AIPlayableCharacter::Follow() {
    if (!HasLiveEnemy()) return NewStateRandom();
    // In a challenge the clock is running: a circling enemy that has strayed comes back.
    const bool strayed =
        myChar->IsPartOfChallenge() && Distance(object.Position(), currentEnemy->object.Position()) > wanderRange;
    if (kite && !strayed) return Wander();
    if (FallIfOffMesh()) return;
    if (HoldsGroundTooLong()) {
        // Lasts until SetFollower rolls again, so the bot goes on circling instead of walking
        // straight back into the same stand-off.
        kite = true;
        return NewWanderPoint();
    }
    followTimer += Time::Delta();
    if (followTimer <= repathInterval) return;
    followTimer = 0;
    agent->SetDestination(Approach(*currentEnemy));
    // An enemy out of reach, on a shelf or in a hole, is circled instead of stared at.
    if (agent->GetPathStatus() != PathStatus::Complete && agent->HasArrived()) kite = true;
}

// A bot that walked on into a body bigger than its stopping distance allows for, a Santa's, shoved it along before it.
Vec3 AIPlayableCharacter::Approach(const Health& enemy) const {
    const Vec3 there = enemy.object.Position();
    // With radii of 2 and 0.5, the gap of 0.5 and a stopping distance of 1, this is 2. The agent
    // heads for a spot 2 from the enemy's centre and stops 1 before it, at 3, which leaves exactly
    // the gap between the bodies.
    const float shortBy = BodyRadius(enemy.object) + BodyRadius(object) + bodyGap - agent->stoppingDistance;
    const Vec3 away = (object.Position() - there).Flat();
    // Straight above or below the enemy there is no flat direction to back off in, so its own
    // position has to do.
    if (shortBy <= 0 || away.Length() == 0) return there;
    return there + away.Normalized() * shortBy;
}

bool AIPlayableCharacter::HoldsGroundTooLong() {
    const Vec3 here = object.Position();
    // The clock restarts only when the bot gets more than 3 units from the marked spot. Shuffling
    // about within that circle for 8 seconds still counts as standing its ground.
    if (Distance(here.Flat(), standOffSpot.Flat()) > standOffRadius) {
        standOffSpot = here;
        standOffSince = Time::Now();
    }
    return Time::Now() - standOffSince >= longestStandOff;
}

// Enemies

bool AIPlayableCharacter::HasLiveEnemy() const { return currentEnemy && currentEnemy->IsTargetable(); }

void AIPlayableCharacter::FindEnemy() {
    // A live enemy is kept, but going through SetFollower rolls afresh whether to circle it or
    // close in.
    if (HasLiveEnemy()) return SetFollower(currentEnemy);
    currentEnemy = PickEnemyOf(myChar->team);
    if (currentEnemy)
        SetFollower(currentEnemy);
    else
        SetSpecificState(WANDER);
}

void AIPlayableCharacter::SetFollower(Ref<Health> enemy) {
    if (enemy != currentEnemy) standOffSince = Time::Now();
    currentEnemy = enemy;
    currentState = FOLLOW;
    SetKiteChance();
}

void AIPlayableCharacter::PossiblySwitchTarget(Ref<Health> other) {
    if (!myChar->IsMine() || !other || other->team == myChar->team || !other->IsTargetable()) return;
    // A bot without a live enemy takes the newcomer at once; one already fighting switches only by
    // chance.
    if (!HasLiveEnemy() || Random::Chance(switchEnemyChance)) SetFollower(other);
}

void PlayableBotTrigger::OnTriggerEnter(Collider& other) {
    myBot->PossiblySwitchTarget(other.object.Root().Get<Health>());
}

// Attacks

void AIPlayableCharacter::PreAttack() {
    const float distance = Distance(object.Position(), currentEnemy->object.Position());
    // Several attacks may go out in one frame, in table order. The enemy is checked again for
    // each, since an earlier one may have ended its being a target.
    for (Attack& attack : extraAttacks)
        if (distance <= attack.attackRange && !attack.cooldown && HasLiveEnemy()) UseAttack(attack, distance);
}

void AIPlayableCharacter::UseAttack(Attack& attack, float) {
    // The heading is read here, while the agent still steers, because the move below switches the
    // agent off.
    const Vec3 argument = attack.isMovement ? agent->Velocity().Normalized() : GetPositionAroundEnemy();
    if (attack.isMovement) {
        // Leaves before Cooldown, so a dash refused in mid-leap stays ready for later.
        if (travelingOffMesh) return;
        Start(TempDisableAgent(attack.disableTime));
        Start(TempRb(attack.disableTime));
    }
    Cooldown(attack);
    myChar->netView->Call(attack.name, To::All, argument);
    PostAttack(attack);
}

void AIPlayableCharacter::Cooldown(Attack& attack) {
    attack.cooldown = true;
    if (attack.cooldownTime == Character::untilFreed) return;
    // `attack` must be an element of `extraAttacks`, as its index is worked out from its address.
    // The timer keeps the index and not the reference, because the list may have changed by the
    // time it fires.
    After(attack.cooldownTime, [this, index = static_cast<int>(&attack - extraAttacks.data())] {
        if (extraAttacks.HasIndex(index)) extraAttacks[index].HardUndoCooldwon();
    });
}

Vec3 AIPlayableCharacter::GetPositionAroundEnemy() const {
    const Vec3 target = currentEnemy ? currentEnemy->object.Position() : object.ToWorld(Vec3::forward * wanderRange);
    return target + Random::InsideUnitSphere() * easiness;
}

Vec3 AIPlayableCharacter::GetPrediction(const Attack& attack, float distance) const {
    const auto body = currentEnemy->object.Get<RigidBody>();
    // The lead is the enemy's velocity times the flight time: at distance 30 and bullet speed 60
    // that is half a second, so an enemy moving at 4 is led by 2. A speed of -1 gives no lead.
    return body && attack.bulletSpeed > 0 ? body->Velocity() * (distance / attack.bulletSpeed) : Vec3::zero;
}

Routine AIPlayableCharacter::TempDisableAgent(float time) {
    SetAgentOn(false);
    co_await Seconds(time);
    // The bot may have been stopped or put out of action during the wait, and its agent must then
    // stay off.
    if (IsEnabled() && !myChar->IsOutOfAction()) SetAgentOn(true);
}

Routine AIPlayableCharacter::TempRb(float time) {
    rb->SetKinematic(false);
    co_await Seconds(time);
    if (!myChar->dead) rb->SetKinematic(true);
}

// Off the mesh

bool AIPlayableCharacter::FallIfOffMesh() {
    // A link is off the walkable surface but part of the route; JumpAtLink deals with it, so it
    // must not start a fall.
    if (agent->IsOnMesh() || agent->IsOnLink()) return false;
    if (!airborne) airborne = Start(Fall());
    return true;
}

Routine AIPlayableCharacter::Fall() {
    SetAgentOn(false);
    object.LookAlong(object.Forward().Flat());
    rb->SetKinematic(false);
    for (float time = 0; time < longestFall && !myChar->rbMove->IsGrounded(); time += Time::Delta()) {
        // Scaled by the frame's length, so the pull over a second does not depend on the frame
        // rate.
        rb->AddForce(Vec3::down * (myChar->gravity * Time::Delta()), ForceMode::Impulse);
        co_await NextFrame();
    }
    rb->SetKinematic(true);
    SetAgentOn(true);
    // Asked only after the agent is back on. A held bot is not hopped anywhere, since something
    // else moves its body.
    if (!held && !agent->IsOnMesh()) { // it has landed where no bot can walk: hop to the nearest spot where one can
        if (const auto spot = NearestStand(*agent)) {
            SetAgentOn(false);
            co_await LeapAlongArc(object, object.Position(), *spot);
            SetAgentOn(true);
        }
    }
    if (currentState == WANDER) NewWanderPoint();
}

void AIPlayableCharacter::JumpAtLink() {
    // The agent stays on the link until Leap completes it, so without the flag each frame of the
    // flight would send another Jump.
    if (agent->IsEnabled() && agent->IsOnLink() && !travelingOffMesh)
        myChar->netView->Call("Jump", To::All, object.Position(), agent->LinkEnd());
}

void AIPlayableCharacter::Jump(Vec3 start, Vec3 end) {
    if (myChar->IsOutOfAction()) return;
    airborne.Stop();
    airborne = Start(Leap(start, end));
}

Routine AIPlayableCharacter::Leap(Vec3 start, Vec3 end) {
    travelingOffMesh = true;
    // Each machine plays the arc itself from the same two ends; movement sync is off meanwhile, so
    // that it does not compete with the arc for the body.
    myChar->rbSync->SetEnabled(false);
    co_await LeapAlongArc(object, start, end);
    travelingOffMesh = false;
    if (agent->IsEnabled()) agent->CompleteLink();
    myChar->rbSync->SetEnabled(true);
}

} // namespace tolvenar
