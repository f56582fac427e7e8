/*
 * Keeps the yeti disabled in its ice until it is activated, and then has it charge and swing or
 * throw snowballs. `Activate` plays the breakout step by step, while `InstActivate` skips the
 * waits; both end in `BreakFree`, which lets it fight. A swing changes the agent's speed in
 * `PreAttack` and again in `Swing`, and `PostAttack` restores it.
 */
#include "game/bots/creatures/guardians/Yeti.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"

namespace tolvenar {
namespace {

constexpr float swingWindUp = 0.4f, swingTime = 0.5f, swingPace = 0.2f;
constexpr float throwWindUp = 0.75f, blindAim = 5;
constexpr std::string_view swingRecord = "Swing"; // the name of its charging swing's attack record; the other throws

} // namespace

void Yeti::DeclareCalls(Calls<Yeti>& calls) {
    calls.Inherit<AIBot>();
    calls.Add("Activate", &Yeti::Activate, From::OwnerOrMaster);
}

void Yeti::OnCreate() {
    AIBot::OnCreate();
    Start(SetAttackCooldown());
    SetEnabled(false);
    startSpeed = agent->speed;
}

Routine Yeti::Activate() {
    // Marked at once and not when it breaks free, so that a second call during the breakout does
    // nothing.
    if (std::exchange(activated, true)) co_return;
    anim->SetTrigger("break");
    anim->SetInt("walking", 1);
    co_await Seconds(shatterTime);
    ice->SetActive(false);
    shatter->SetActive(true);
    // Waits out the rest, so `breakOutTime` counts from the activation and must not be less than
    // `shatterTime`: with 1 and 3 it waits one second, then two.
    co_await Seconds(breakOutTime - shatterTime);
    BreakFree();
}

void Yeti::InstActivate() {
    BreakFree();
    anim->SetTrigger("break"); // a joiner sees it shake off its ice all the same
}

void Yeti::BreakFree() {
    activated = true;
    ice->SetActive(false);
    anim->SetInt("walking", 1);
    ui->SetActive(true);
    botTrigger->object.SetActive(true);
    SetEnabled(true);
}

void Yeti::PreAttack() {
    if (CurrentAttack().name == swingRecord) {
        Charge(startSpeed);
        anim->SetTrigger("run");
    }
    AIBot::PreAttack();
}

void Yeti::PostAttack(Attack& attack) {
    // Undoes both the charge and the slowing in `Swing`, which would otherwise add up from one
    // swing to the next.
    if (attack.name == swingRecord) agent->speed = startSpeed;
    AIBot::PostAttack(attack);
}

Routine Yeti::UseAttack(Attack& attack) {
    interactingWithFollower = true;
    if (attack.sound) attack.sound->Play();
    if (attack.name == swingRecord)
        co_await Swing();
    else
        co_await ThrowSnowball();
    PostAttack(attack);
    interactingWithFollower = false;
}

Routine Yeti::Swing() {
    anim->SetTrigger("swing");
    // Down to a fifth of the speed it came in with, for the wind-up and the blow.
    agent->speed *= swingPace;
    co_await LookAtFollower(swingWindUp);
    // The blow does damage only from 0.4 to 0.9 seconds into the swing.
    ActivateTrigger(*swingDamage);
    co_await Seconds(swingTime);
    DeactivateTrigger(*swingDamage);
}

Routine Yeti::ThrowSnowball() {
    anim->SetTrigger("hitSnowball");
    co_await Over(throwWindUp, [this](float) { FaceEnemy(); });
    // Aimed after the wind-up, at where the enemy is when the ball leaves. With no enemy left, it
    // goes towards a point five units ahead of the yeti.
    const Vec3 aim = currentEnemy ? currentEnemy->object.Position() : object.Position() + object.Forward() * blindAim;
    GetPooledObject(snowballPool, snowballPos->Position(), Quat::LookRotation(aim - snowballPos->Position()));
}

} // namespace tolvenar
