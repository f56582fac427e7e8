/*
 * Gives the elves a shot in place of the swing. Shoot follows the enemy for aimTime, fires at the
 * last point that Aim gave, rests for holdTime and then frees the elf; losing the enemy cuts
 * either wait short. The subclasses add effects to the aim, and RangerElf also picks its own
 * target point.
 */
#include "game/bots/creatures/RangedElves.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/Layers.h"
#include "game/items/triggers/TriggerBixel.h"

namespace tolvenar {

void RangedElf::InteractWithFollowing(Vec3 dir) {
    if (dead || interactingWithFollower) return;
    object.LookAlong(dir.Flat());
    DisableForAttack(true);
    agent->SetVelocity({});
    Start(Shoot());
}

Routine RangedElf::Shoot() {
    anim->SetTrigger("shoot");
    BeginAiming();
    // A point straight ahead, in case the enemy is gone before the loop's first pass.
    Vec3 target = rightShootPos->Position() + object.Forward();
    for (float time = 0; time < aimTime && currentEnemy; time += Time::Delta()) {
        FaceEnemy();
        target = Aim();
        co_await NextFrame();
    }
    // Outside the loop, so that a sight or effect goes off even if the enemy vanishes in mid-aim.
    EndAiming();
    const Vec3 muzzle = rightShootPos->Position();
    TriggerBixel::Launch(miniSantaBullet, team, ViewId(), IsMine(), muzzle, Quat::LookRotation(target - muzzle));

    anim->SetBool("walking", false);
    for (float time = 0; time < holdTime && currentEnemy; time += Time::Delta()) {
        FaceEnemy();
        co_await NextFrame();
    }
    anim->SetBool("walking", true);
    DisableForAttack(false);
}

Vec3 RangerElf::Aim() {
    const Vec3 enemy = currentEnemy->object.Position();
    gun->LookAt(enemy);
    const Vec3 muzzle = rightShootPos->Position();
    const auto hit = Physics::Raycast(muzzle, enemy - muzzle, Physics::unlimited, ~layers::passedByShots);
    // An obstacle ends the line and becomes the target; a hit on the enemy himself, or none at
    // all, gives his position.
    const Vec3 end = hit && !hit.collider->object.IsWithin(currentEnemy->object) ? hit.point : enemy;
    line->SetEnds(muzzle, end);
    line->SetEnabled(true);
    return end;
}

void RangerElf::EndAiming() { line->SetEnabled(false); }

void RobinElf::BeginAiming() { bowAnim->SetTrigger("shoot"); }

void WizardElf::BeginAiming() { effect->Play(); }

void WizardElf::EndAiming() { effect->Stop(); }

} // namespace tolvenar
