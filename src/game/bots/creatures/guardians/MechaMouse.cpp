/*
 * Picks attacks by name, and under any other name adds a rocket now and then to the basic attack
 * of `JukingBot`. The owner aims the shots and sends them to all machines, where `Fire` takes each
 * from its pool. The jump runs on other machines too, but there the body stays kinematic and the
 * turning is left out, and they wait for it to come down before they play the landing.
 */
#include "game/bots/creatures/guardians/MechaMouse.h"

#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "game/items/projectiles/Bombs.h"
#include "game/items/projectiles/FlyingProjectiles.h"
#include "game/items/triggers/TimedTriggers.h"

namespace tolvenar {
namespace {

constexpr float shotLead = 3, lockOnLead = 5; // ahead of the muzzle
constexpr float riseTime = 2, riseSpeed = 15;
constexpr int volleys = 10;
constexpr float volleyInterval = 0.25f, longestDrop = 3;

} // namespace

void MechaMouse::DeclareCalls(Calls<MechaMouse>& calls) {
    calls.Inherit<JukingBot>();
    calls.Add("ShootBullet", &MechaMouse::ShootBullet, From::Owner);
    calls.Add("ShootRocket", &MechaMouse::ShootRocket, From::Owner);
    calls.Add("FireLockOnRocket", &MechaMouse::FireLockOnRocket, From::Owner);
}

Routine MechaMouse::UseAttack(Attack& attack) {
    if (attack.name == "JUMPBOMBBOOM") {
        co_await JumpBomb(attack);
    } else if (attack.name == "FireLockOnRocket") {
        if (IsMine() && currentEnemy)
            netView->Call("FireLockOnRocket", To::All, currentEnemy->ViewId(),
                          Quat::LookRotation(currentEnemy->object.Position() - rocketLauncher->Position()));
        PostAttack(attack);
    } else {
        // `IsDue` comes last because it counts when called: the timer stands still without an
        // enemy or on a machine that is not the owner.
        if (IsMine() && currentEnemy && IsDue(rocketLauncherTimer, rocketLauncherCd))
            netView->Call("ShootRocket", To::All, AimFrom(*rocketLauncher));
        co_await JukingBot::UseAttack(attack);
    }
}

Routine MechaMouse::JumpBomb(Attack& attack) {
    currentAttackState = -1;
    interactingWithFollower = true;
    anim->SetTrigger("jump");
    DisableAgent();
    // Only the owner's body is left to physics.
    rb->SetKinematic(!IsMine());
    co_await Over(riseTime, [this](float) {
        // Set every frame, as `OnPhysicsStep` keeps pressing it down. Two seconds at 15 take it up
        // about 30 units.
        rb->SetVelocity(Vec3::up * riseSpeed);
        LookAtEnemy();
    });
    // Holds it in the air for the volleys: ten of them, a rocket and a bullet each, over 2.5
    // seconds.
    rb->SetKinematic(true);

    for (int i = 0; i < volleys; ++i) {
        LookAtEnemy();
        if (IsMine() && currentEnemy) {
            netView->Call("ShootRocket", To::All, AimFrom(*rocketLauncher));
            netView->Call("ShootBullet", To::All, AimFrom(*machineGun));
        }
        co_await Seconds(volleyInterval);
    }

    // Aiming at an enemy below has tipped it over; it is levelled before it drops.
    object.LookAlong(object.Forward().Flat());
    // The owner does the falling. The others watch for the ground, but for three seconds at most,
    // so that the attack ends there even if they never find it.
    if (IsMine())
        co_await Fall();
    else
        for (float time = 0; time < longestDrop && !IsGrounded(); time += Time::Delta()) co_await NextFrame();
    anim->SetTrigger("land");
    anim->SetTrigger("landed");
    interactingWithFollower = false;
    PostAttack(attack);
}

void MechaMouse::LookAtEnemy() const {
    if (currentEnemy && IsMine()) object.LookAt(currentEnemy->object.Position());
}

SceneObject& MechaMouse::Fire(TriggerBixelPool& pool, const SceneObject& muzzle, float lead, Quat rot) {
    // The lead is measured along the muzzle's own forward, whatever direction `rot` then gives the
    // shot.
    return GetPooledObject(pool, muzzle.Position() + muzzle.Forward() * lead, rot);
}

void MechaMouse::ShootBullet(Quat rot) { Fire(machineGunBulletPool, *machineGun, shotLead, rot); }

void MechaMouse::ShootRocket(Quat rot) { Fire(rocketPool, *rocketLauncher, shotLead, rot); }

void MechaMouse::FireLockOnRocket(int enemyId, Quat rot) {
    const Ref<NetworkView> target = NetworkView::Find(enemyId);
    // The target may be gone from this machine by the time the call arrives, and then no rocket is
    // fired.
    if (!target) return;
    SceneObject& rocket = Fire(lockOnRocketPool, *rocketLauncher, lockOnLead, rot);
    rocket.Get<WarBomb>()->toAvoid = object;
    rocket.Get<LockOn>()->lockedTo = target->object;
}

void MechaMouse::Die() {
    // Counts as the neutral team's, whatever team the mouse was on.
    if (myExplosion) myExplosion->ActivateAt(object.Position(), neutralTeam, environment, IsMine());
    AIBot::Die();
}

} // namespace tolvenar
