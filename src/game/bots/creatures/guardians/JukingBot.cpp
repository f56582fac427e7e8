/*
 * Adds a sideways dodge to the basic attack, and starts the special attacks' cooldown on creation.
 * The owner counts while it attacks, draws a side at random and sends `Juke` to all machines. Each
 * plays the animation, but only the owner pushes the body.
 */
#include "game/bots/creatures/guardians/JukingBot.h"

#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"

namespace tolvenar {
namespace {

constexpr float jukeImpulse = 30, jukeTime = 0.4f;
constexpr float countRate = 10;

} // namespace

void JukingBot::DeclareCalls(Calls<JukingBot>& calls) {
    calls.Inherit<AIBot>();
    calls.Add("Juke", &JukingBot::Juke, From::Owner);
}

void JukingBot::OnCreate() {
    AIBot::OnCreate();
    Start(SetAttackCooldown()); // on every machine, as any may own it later
}

bool JukingBot::IsDue(float& timer, float threshold) {
    // At 0.02 seconds a frame a call adds 0.2, so a threshold of 5 is passed at about the 26th
    // call.
    timer += Time::Delta() * countRate;
    if (timer <= threshold) return false;
    timer = 0;
    return true;
}

Quat JukingBot::AimFrom(const SceneObject& muzzle) const {
    return Quat::LookRotation(GetEnemyPosition() - muzzle.Position());
}

Routine JukingBot::UseAttack(Attack& attack) {
    if (IsMine() && !travelingOffMesh && IsDue(jukeTimer, jukeCd)) netView->Call("Juke", To::All, Random::Chance(0.5f));
    return AIBot::UseAttack(attack);
}

Routine JukingBot::Juke(bool right) {
    anim->SetTrigger(right ? "dodgeRight" : "dodgeLeft");
    if (!IsMine()) co_return;
    // The agent must let go and the body stop being kinematic before an impulse can move it; both
    // are put back in reverse order after 0.4 seconds.
    DisableAgent();
    rb->SetKinematic(false);
    rb->AddImpulse(object.Right() * (right ? jukeImpulse : -jukeImpulse));
    co_await Seconds(jukeTime);
    rb->SetKinematic(true);
    EnableAgent();
    NewWanderPoint();
}

} // namespace tolvenar
