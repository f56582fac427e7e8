/*
 * Runs three special attacks, picked by the name of the attack record, and leaves other names to
 * `JukingBot`. The routines also run on machines that don't own the creature, but balls and
 * lightning appear only through calls that the owner sends to all, so the direction or spot is the
 * owner's on each machine. What rises, aims and shoots is the model `eskimo`, while the creature's
 * own object stays put.
 */
#include "game/bots/creatures/guardians/ElectricEskimo.h"

#include "engine/animation/Animator.h"

namespace tolvenar {
namespace {

constexpr float riseTime = 1.5f, riseSpeed = 25;
constexpr int balls = 10, pulses = 20;
constexpr float ballInterval = 0.25f, pulseTime = 0.1f;
constexpr float lightningWarning = 0.35f; // seconds in which to get away from the spot

} // namespace

void ElectricEskimo::DeclareCalls(Calls<ElectricEskimo>& calls) {
    calls.Inherit<JukingBot>();
    calls.Add("ShootBall", &ElectricEskimo::ShootBall, From::Owner);
    calls.Add("FireLightning", &ElectricEskimo::FireLightning, From::Owner);
}

void ElectricEskimo::OnCreate() {
    JukingBot::OnCreate();
    Start(Rise());
}

Routine ElectricEskimo::Rise() {
    SetEnabled(false);
    // `top` is read before anything moves, so the model starts 25 * 1.5 = 37.5 units below its
    // place and ends exactly on it.
    const Vec3 top = eskimo->LocalPosition(), bottom = top + Vec3::down * (riseSpeed * riseTime);
    co_await Over(riseTime, [&](float t) { eskimo->SetLocalPosition(Lerp(bottom, top, t)); });
    SetEnabled(true);
}

Routine ElectricEskimo::UseAttack(Attack& attack) {
    if (attack.name == "ElectricBalls") return Volley(attack);
    if (attack.name == "ElectricBeam") return Beam(attack);
    if (attack.name == "SkyLightning") return CallLightning(attack);
    return JukingBot::UseAttack(attack);
}

// Waits a quarter of a second, then sends ten balls at that interval, about 2.75 seconds in all.
// The animation is triggered again at the sixth ball.
Routine ElectricEskimo::Volley(Attack& attack) {
    DisableForAttack(true);
    anim->SetTrigger("balls");
    co_await Seconds(ballInterval);
    for (int i = 0; i < balls; ++i) {
        FaceEnemy();
        // Aimed afresh for each ball, so the volley follows an enemy that moves.
        if (IsMine() && currentEnemy) netView->Call("ShootBall", To::All, AimFrom(*eskimo));
        if (i == balls / 2) anim->SetTrigger("balls");
        co_await Seconds(ballInterval);
    }
    PostAttack(attack);
    DisableForAttack(false);
}

void ElectricEskimo::ShootBall(Quat dir) { GetPooledObject(electricBallPool, eskimo->Position(), dir); }

Routine ElectricEskimo::Beam(Attack& attack) {
    interactingWithFollower = true;
    anim->SetTrigger("beam");
    lightningShock->SetActive(true);
    for (int i = 0; i < pulses; ++i) {
        ActivateTrigger(*shockDamage);
        co_await Over(pulseTime, [this](float) {
            if (currentEnemy) eskimo->LookAt(currentEnemy->object.Position());
        });
        DeactivateTrigger(*shockDamage);
        // Leaves the trigger off into the next frame, so that each pulse is an activation of its
        // own and not part of one long one.
        co_await EndOfFrame();
        co_await NextFrame();
    }
    // The beam turned the model on its own; clearing the local rotation lines it up with its
    // parent again.
    eskimo->SetLocalRotation({});
    lightningShock->SetActive(false);
    interactingWithFollower = false;
    PostAttack(attack);
}

Routine ElectricEskimo::CallLightning(Attack& attack) {
    currentAttackState = -1;
    anim->SetTrigger("lightning");
    // Taken before the warning, so the lightning comes down where the enemy was aimed at 0.35
    // seconds earlier.
    const Vec3 spot = GetEnemyPosition();
    co_await Seconds(lightningWarning);
    if (IsMine() && currentEnemy) netView->Call("FireLightning", To::All, spot);
    PostAttack(attack);
}

void ElectricEskimo::FireLightning(Vec3 pos) { GetPooledObject(lightningPool, pos, {}); }

} // namespace tolvenar
