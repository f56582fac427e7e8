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
};
constexpr Difficulty difficulties[] = {{AISanta::TUTORIAL, 25, 5},
                                       {AISanta::SUPEREASY, 50, 15},
                                       {AISanta::EASY, 100, 15},
                                       {AISanta::MED, 150, 15},
                                       {AISanta::HARD, 200, 20}};

constexpr float turnRate = 5; // per second

} // namespace

void AISanta::OnCreate() {
    AIPlayableCharacter::OnCreate();
    mySanta = myChar.As<Santa>();
}

void AISanta::SetDifficulty(int difficulty) {
    const auto* row = std::ranges::find(difficulties, difficulty, &Difficulty::level);
    if (row == std::end(difficulties)) return;
    mySanta->maxHealth = row->health;
    mySanta->SyncMe(row->health);
    agent->speed = row->speed;
}

void AISanta::OnFrame() {
    AIPlayableCharacter::OnFrame();
    if (mySanta->IsMine()) mySanta->anim->SetInt(StaticStrings::WALKING, agent->Velocity() != Vec3::zero ? 1 : 0);
}

void AISanta::Think() {
    AIPlayableCharacter::Think();
    MatchWalkingSpeed();
    const bool aiming = currentState == FOLLOW && HasLiveEnemy() && !mySanta->GetBixelTarget();
    agent->updateRotation = currentState != FOLLOW;
    if (aiming)
        LookAtBixel();
    else
        LookForward();
}

void AISanta::LookForward() const {
    cameraPoint->SetRotation(Lerp(cameraPoint->Rotation(), object.Rotation(), turnRate * Time::Delta()));
}

void AISanta::LookAtBixel() const {
    const Vec3 target = currentEnemy->object.Position();
    const Quat facing = Quat::LookRotation((target - object.Position()).Flat());
    object.SetRotation(Lerp(object.Rotation(), facing, turnRate * Time::Delta()));
    cameraPoint->LookAt(target);
}

void AISanta::OnAfterFrame() {
    if (chest && mySanta->IsMine()) BendChest(*chest, *cameraPoint);
    mySanta->MoveArm();
}

Vec3 AIGrommel::GetPrediction(const Attack&, float) const { return Random::InsideUnitSphere() * easiness; }

void AIGrommel::UseAttack(Attack& attack, float distance) {
    const auto grommel = mySanta.As<Grommel>();
    const Vec3 target = currentEnemy->object.Position();
    if (attack.name == "AttackZero") {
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

void AIRudolph::Think() {
    if (currentState == WANDER) {
        if (agent->HasArrived()) NewWanderPoint();
        LookForward();
    }
    JumpAtLink();
}

} // namespace tolvenar
