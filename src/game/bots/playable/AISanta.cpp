/*
 * Adds aiming, a chase clock and difficulty settings to the shared driver for Santa bots. Think
 * lets the shared driver decide first, then matches the speed, advances the clock and turns the
 * body and `cameraPoint`; OnAfterFrame bends the chest to that aim. AIGrommel turns attack names
 * into its Santa's own actions, while AIRudolph replaces the frame and the thinking with plain
 * wandering.
 */
#include "game/bots/playable/AISanta.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "game/characters/BendChest.h"
#include "game/santa/kit/Gun.h"
#include "game/santa/variants/Grommel.h"

namespace tolvenar {
namespace {

struct Difficulty {
    int level, health;
    float speed;
    float basicWaitTime, handGrabWaitTime; // seconds
};
constexpr Difficulty difficulties[] = {{AISanta::EASY, 100, 15, 4, 0.5f},
                                       {AISanta::MED, 150, 15, 2.5f, 0.25f},
                                       {AISanta::HARD, 200, 20, 1, 0.1f},
                                       {AISanta::TUTORIAL, 25, 5, 4, 1},
                                       {AISanta::SUPEREASY, 50, 15, 4, 1}};

// Used as a blend factor with the frame time: at 60 frames a second each frame closes about a
// twelfth of the remaining angle, so turns start fast and ease out.
constexpr float turnRate = 5; // per second

// Seconds.
constexpr float shortestPause = 1.5f, longestPause = 4;
constexpr float shortestChase = 2.5f, longestChase = 10;

} // namespace

void AISanta::OnCreate() {
    AIPlayableCharacter::OnCreate();
    mySanta = myChar.As<Santa>();
}

// May be started before OnCreate has run: it waits frame by frame until `mySanta` is set. HARD,
// for example, then gives 200 health, speed 20 and waits of 1 and 0.1 seconds.
Routine AISanta::SetDifficulty(int difficulty) {
    while (!mySanta) co_await NextFrame();
    const auto* row = std::ranges::find(difficulties, difficulty, &Difficulty::level);
    if (row == std::end(difficulties)) co_return;
    mySanta->maxHealth = row->health;
    mySanta->SyncMe(row->health);
    agent->speed = row->speed; // until the next frame matches the walking speed again
    basicWaitTime = row->basicWaitTime;
    handGrabWaitTime = row->handGrabWaitTime;
    if (difficulty == TUTORIAL) myDifficulty = TUTORIAL;
}

void AISanta::AttackOne() { Start(TempDisableAgent(handGrabWaitTime)); }

void AISanta::OnFrame() {
    AIPlayableCharacter::OnFrame();
    SetWalking();
}

void AISanta::SetWalking() const {
    if (mySanta->IsMine()) mySanta->anim->SetInt(StaticStrings::WALKING, agent->Velocity() != Vec3::zero ? 1 : 0);
}

void AISanta::Think() {
    AIPlayableCharacter::Think();
    MatchWalkingSpeed();
    if (currentState == FOLLOW) RunChaseClock();
    // Once the Santa has a Bixel target of its own, the bot stops turning after the enemy and
    // eases its view back to straight ahead.
    const bool aiming = currentState == FOLLOW && HasLiveEnemy() && !mySanta->GetBixelTarget();
    // Off for the whole of FOLLOW, aiming or not, so that the agent does not turn the body against
    // LookAtBixel.
    agent->updateRotation = currentState != FOLLOW;
    if (aiming)
        LookAtBixel();
    else
        LookForward();
}

void AISanta::RunChaseClock() {
    chaseTimer += Time::Delta();
    // The timer runs on past `chaseTime` during a pause and is reset only at its end; `pausing`
    // keeps those frames from starting further pauses.
    if (chaseTimer < chaseTime || pausing) return;
    pausing = true;
    Start(BriefPause());
}

// The speed is matched again in the next frame, so a pause holds the agent for the rest of this one alone; what
// lasts is the new length of the chase. A Rudolph bot, which keeps its speed, does stand still for it.
Routine AISanta::BriefPause() {
    const float speed = agent->speed;
    agent->speed = 0;
    co_await Seconds(Random::Range(shortestPause, longestPause));
    agent->speed = speed;
    chaseTime = Random::Range(shortestChase, longestChase);
    chaseTimer = 0;
    pausing = false;
}

void AISanta::LookForward() const {
    cameraPoint->SetRotation(Lerp(cameraPoint->Rotation(), object.Rotation(), turnRate * Time::Delta()));
}

void AISanta::LookAtBixel() const {
    const Vec3 target = currentEnemy->object.Position();
    // The body turns only about the vertical and stays upright; the height difference goes into
    // `cameraPoint`, which looks straight at the target.
    const Quat facing = Quat::LookRotation((target - object.Position()).Flat());
    object.SetRotation(Lerp(object.Rotation(), facing, turnRate * Time::Delta()));
    cameraPoint->LookAt(target);
}

void AISanta::OnAfterFrame() {
    // Only the owner bends the chest from `cameraPoint`, while the arm below is moved on every
    // machine.
    if (chest && mySanta->IsMine()) BendChest(*chest, *cameraPoint);
    mySanta->MoveArm();
}

// Stands in for the lead: UseAttack aims at the enemy's exact position, and this adds the scatter,
// up to `easiness` units off.
Vec3 AIGrommel::GetPrediction(const Attack&, float) const { return Random::InsideUnitSphere() * easiness; }

void AIGrommel::UseAttack(Attack& attack, float distance) {
    const auto grommel = mySanta.As<Grommel>();
    const Vec3 target = currentEnemy->object.Position();
    if (attack.name == "AttackZero") {
        // Leaving before Cooldown keeps the shot due, so it is tried again on the next frame in
        // range. The grab does the same when the enemy is out of sight.
        if (!grommel->myGun->CanShoot()) return;
        grommel->ShootGun(grommel->CameraPosition(),
                          target - grommel->CameraPosition() + GetPrediction(attack, distance));
        grommel->SpawnTrail(grommel->shootPos->Position());
    } else if (attack.name == "ShiftMove") {
        grommel->ThrowAt(target);
    } else if (attack.name == "HandGrab") {
        if (!grommel->CanSee(*currentEnemy)) return;
        Log::Info("HARRRR grabbing the booty");
        grommel->netView->Call("HandGrab", To::All, currentEnemy->ViewId());
    } else {
        return AISanta::UseAttack(attack, distance);
    }
    Cooldown(attack);
}

void AIRudolph::OnFrame() {
    // The shared driver's take-over is left out: on a new master the bot stays as it was.
    if (myChar->IsMine() && agent->IsEnabled()) Think();
    SetWalking();
}

void AIRudolph::Think() {
    if (currentState == WANDER) {
        if (agent->HasArrived()) NewWanderPoint();
        LookForward();
    } else if (currentState == FOLLOW) {
        // No attack and no new destination follow here. As nothing matches the speed again either,
        // the zero set by BriefPause lasts for the whole pause.
        RunChaseClock();
    }
    JumpAtLink();
}

} // namespace tolvenar
