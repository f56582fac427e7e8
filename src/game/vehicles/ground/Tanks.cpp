/*
 * Turns a ridden tank's movement and view into tread animation, engine sound and turret aim, and
 * fires its weapons. Treads and sound are worked out before the check for a rider on this machine,
 * and the aiming after it. The shell and the shield run from network calls sent to all, while the
 * machine gun fires straight from the input.
 */
#include "game/vehicles/ground/Tanks.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/characters/bixel/Bixel.h"
#include "game/match/sync/TransformSync.h"

namespace tolvenar {
namespace {

constexpr int gunDamage = 1;
constexpr float shellDelay = 1 / 3.f, shieldTime = 4; // seconds
constexpr float barrelElevation = 15;                 // degrees above the view
constexpr float botTurnRate = 2;

} // namespace

void BixelTank::DeclareCalls(Calls<BixelTank>& calls) {
    calls.Inherit<Vehicle>();
    calls.Add("ActivateShield", &BixelTank::ActivateShield, From::Owner);
}

void BixelTank::Drive() {
    const bool moving = IsMoving();
    // Without the local player's input, the direction comes from the travel along the hull:
    // rolling backwards gives a negative product, so the treads run at -1.
    const float ahead = IsHeldByLocalHuman() ? Steering().z : moving ? Dot(travel, object.Forward()) : 0;
    RunTreads(ahead > 0 ? 1 : ahead < 0 ? -1 : 0);
    (moving ? tankSound : humming)->PlayUnlessPlaying();
    (moving ? humming : tankSound)->Stop();
    if (!IsRiderHere()) return;
    if (myBixel->isBot) TurnToward(myBixel->object.Rotation(), botTurnRate);
    AimTurret();
}

void BixelTank::RunTreads(int direction) const {
    anim->SetInt("Left", direction);
    anim->SetInt("Right", direction);
}

void BixelTank::AimTurret() const {
    // The view is read before the turret turns and is put back afterwards, so the turret's turn
    // cannot drag the rider's view along.
    const Quat view = myBixel->object.Rotation();
    aimer->object.SetRotation(Lerp(aimer->object.Rotation(), view, lerpSpeed * Time::Delta()));
    myBixel->object.SetRotation(view);
    barrel->object.SetLocalRotation(myBixel->LookTilt() * Quat::Euler(-barrelElevation, 0, 0));
}

Quat BixelTank::RiderPosture() const { return aimer->object.Rotation(); }

void BixelTank::DropVehicle() {
    Vehicle::DropVehicle();
    RunTreads(0);
    // Drive leaves one of the two sounds playing, so both are stopped.
    tankSound->Stop();
    humming->Stop();
}

void BixelTank::AttackZero(Vec3 dir) {
    Log::Info("Shooting the tank machine gun");
    FireMachineGun(*shootPos, dir, gunDamage);
}

void BixelTank::SpawnMachineGunEffects(Vec3 hitPos) {
    Log::Info("Hit something");
    Vehicle::SpawnMachineGunEffects(hitPos);
}

// The gunner is handed in because myBixel may change during the delay of a third of a second.
Routine BixelTank::FireShell(Ref<Bixel> gunner, Vec3 dir) {
    anim->SetTrigger("Shoot");
    co_await Seconds(shellDelay);
    if (destroyed) co_return;
    PlaySound(secondary);
    shootEffect.Play();
    if (gunner)
        gunner->GetPooledObject(vehicleAttacks[secondary].projectilePool, shootPos->Position(),
                                Quat::LookRotation(dir));
}

void BixelTank::ActivateShield() {
    // The rider may be gone when the call arrives.
    if (myBixel) RaiseShield(shift, shieldTime);
}

void EffectTank::UseItem(Vec3 dir) {
    sound->Play();
    useEffect->MoveTo(shootPos->Position(), Quat::LookRotation(dir));
    useEffect->Get<ParticleSystem>()->Play();
    myBixel->InstantiateProjectile(missle, shootPos->Position(), shootPos->Rotation());
}

} // namespace tolvenar
