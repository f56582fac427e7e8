/*
 * Replaces the standard attack with a swing of both arms. UseAttack plays the sound wherever it
 * runs, but the owner alone picks the scattered direction and sends it. InteractWithFollowing then
 * turns the elf, holds it still and starts Swing, which lets it go at the end.
 */
#include "game/bots/creatures/KillerElf.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/items/triggers/TriggerBixel.h"

namespace tolvenar {
namespace {

constexpr float swingTime = 1;    // seconds, there and back
constexpr float swingAngle = 180; // degrees

} // namespace

void KillerElf::OnCreate() {
    AIBot::OnCreate();
    anim->SetBool("walking", true);
}

Routine KillerElf::UseAttack(Attack& attack) {
    if (attack.name != "attack") co_return;
    if (attack.sound) attack.sound->Play();
    if (!IsMine()) co_return;
    netView->Call("InteractWithFollowing", To::All, GetEnemyPosition() - object.Position());
    Cooldown(attack);
    PostAttack(attack);
}

void KillerElf::InteractWithFollowing(Vec3 dir) {
    if (dead || interactingWithFollower) return;
    object.LookAlong(dir);
    DisableForAttack(true);
    Start(Swing());
}

Routine KillerElf::Swing() {
    for (const auto& trigger : damage) ActivateTrigger(*trigger);
    const Quat right = rightArm->LocalRotation(), left = leftArm->LocalRotation();
    co_await Over(swingTime, [&](float t) {
        // Up and back again: t = 0.25 gives 90 degrees, 0.5 gives 180, 0.75 gives 90 and 1 gives
        // 0.
        const float angle = swingAngle * PingPong(2 * t, 1);
        rightArm->SetLocalRotation(right * Quat::Euler(angle, 0, 0));
        leftArm->SetLocalRotation(left * Quat::Euler(-angle, 0, 0));
    });
    for (const auto& trigger : damage) DeactivateTrigger(*trigger);
    // The direction was not flattened at the start, so any tilt towards a higher or lower enemy is
    // taken out here.
    object.LookAlong(object.Forward().Flat());
    DisableForAttack(false);
}

void KillerElf::Die() {
    AIBot::Die();
    SetEnabled(false);
    if (IsMine()) RemoveEverywhere();
}

} // namespace tolvenar
