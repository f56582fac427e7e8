/*
 * Flies a mount after its rider's view and runs its laser, shield and speed burst. UseItem starts
 * ChargeAndFire, which charges for a second and then fires for up to 2.5 more; StopCharge ends it
 * at any point and resets what it changed. The rider's machine picks the laser's end, which is
 * streamed as `recentLaser`, and other machines draw a smoothed copy.
 */
#include "game/vehicles/air/Unicorn.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/Layers.h"
#include "game/characters/bixel/Bixel.h"
#include "game/items/triggers/TriggerBixel.h"
#include "game/match/input/Controls.h"

namespace tolvenar {
namespace {

// Seconds.
constexpr float chargeTime = 1, beamTime = 2.5f, rayInterval = 0.05f, shieldTime = 3, boostTime = 3;
constexpr float boostFactor = 3, firingTurnFactor = 1.5f;
constexpr float rayHeadStart = 3; // clears the mount's own head
constexpr float beamFollowRate = 10;

} // namespace

Unicorn::Unicorn() {
    footing = Footing::Air;
    riderStreams = true;
    lerpSpeed = 2.5f;
}

void Unicorn::DeclareCalls(Calls<Unicorn>& calls) {
    calls.Inherit<Vehicle>();
    calls.Add("StopCharge", &Unicorn::StopCharge, From::Owner);
    calls.Add("ActivateShield", &Unicorn::ActivateShield, From::Owner);
    calls.Add("ActivateSpeedBoost", &Unicorn::ActivateSpeedBoost, From::Owner);
}

void Unicorn::OnCreate() {
    Vehicle::OnCreate();
    netView->Observe(*this);
}

void Unicorn::EquipVehicle() {
    anim->SetBool("Fly", true);
    Vehicle::EquipVehicle();
}

void Unicorn::DropVehicle() {
    anim->SetBool("Fly", false);
    anim->SetInt(StaticStrings::WALKING, 0);
    StopCharge();
    Vehicle::DropVehicle();
}

void Unicorn::Drive() {
    anim->SetInt(StaticStrings::WALKING, IsMoving() ? 1 : 0);
    if (!IsHeldByLocalHuman()) return;
    Move();
    // Letting go of the button ends the beam for everyone, and during the charge it means that no
    // shot is fired.
    if (chargingBeam && myBixel->myInput->attackLeftUP) netView->Call("StopCharge", To::All);
}

void Unicorn::Move() {
    rb->SetVelocity(SteeredDirection().Normalized() * speed);
    TurnToward(Quat::LookRotation(myBixel->CameraForward()), lerpSpeed);
}

void Unicorn::UseItem(Vec3) {
    // Clears away a beam still running, so that two never share the laser, the sounds and the
    // horn.
    StopCharge();
    chargingBeam = Start(ChargeAndFire());
}

Routine Unicorn::ChargeAndFire() {
    sound->Play();
    beamStart.particles[0]->object.SetPosition(laserToScaler->Position());
    beamStart.Play();
    co_await Over(chargeTime, [this](float t) { horn->OwnMaterial().color = Lerp(Color::white, Color::yellow, t); });

    sound->Stop();
    laserSound->Play();
    // Holds the body in place while firing. StopCharge has to undo this on every way out.
    rb->SetKinematic(true);
    AimLaser();
    laser->SetEnabled(true);
    beamEnd.Play();
    for (float lasted = 0, sinceRay = 0; lasted < beamTime; lasted += Time::Delta()) {
        AimLaser();
        if (IsRiderHere()) {
            TurnToward(Quat::LookRotation(myBixel->CameraForward()), lerpSpeed * firingTurnFactor);
            sinceRay += Time::Delta();
            // Rays are spaced by whole frames: at 0.02 seconds a frame, the third frame reaches
            // 0.06 and fires, and the excess is dropped. A frame longer than the interval still
            // fires one ray.
            if (sinceRay >= rayInterval) {
                sinceRay = 0;
                Burn();
            }
        }
        co_await NextFrame();
    }
    StopCharge();
}

void Unicorn::AimLaser() {
    // On the rider's machine both points are the fresh hit point, so the smoothing below changes
    // nothing there.
    if (IsRiderHere()) recentHitPos = recentLaser = myBixel->GetHitPoint();
    // Zero marks a beam that has just begun, which jumps to its target instead of sweeping in from
    // the world's origin. After that, a frame of 0.02 seconds closes a fifth of the gap.
    recentHitPos =
        recentHitPos == Vec3::zero ? recentLaser : Lerp(recentHitPos, recentLaser, beamFollowRate * Time::Delta());
    laser->SetEnds(laserToScaler->Position(), recentHitPos);
    beamEnd.particles[0]->object.SetPosition(recentLaser);
}

void Unicorn::Burn() const {
    const Ray ray{laserToScaler->Position(), Direction(laserToScaler->Position(), recentLaser)};
    // The cast starts 3 along the ray, so it also reaches past the target: for one 20 away, the
    // length is 21 and the ray ends at 24.
    const float length = Distance(ray.origin, recentLaser) + 1;
    if (const auto hit = Physics::Raycast(ray.At(rayHeadStart), ray.direction, length, ~layers::passedByShots))
        TriggerBixel::DamageChecker(team, *hit.collider, myBixel->ViewId(), true, damage, hit.point);
}

void Unicorn::StopCharge() {
    // With no beam running this does nothing, so UseItem and DropVehicle can call it without
    // checking.
    if (!chargingBeam) return;
    chargingBeam.Stop();
    sound->Stop();
    laserSound->Stop();
    beamStart.Stop();
    beamEnd.Stop();
    horn->OwnMaterial().color = Color::white;
    laser->SetEnabled(false);
    recentHitPos = {};
    rb->SetKinematic(false);
}

void Unicorn::ActivateShield() {
    if (myBixel) RaiseShield(secondary, shieldTime);
}

Routine Unicorn::ActivateSpeedBoost() {
    // Leaves before touching the speed when there is no effect to time the burst by. Otherwise
    // 12.5 becomes 37.5 for the duration and is divided back.
    if (!myBixel || !vehicleAttacks[shift].staticEffect) co_return;
    speed *= boostFactor;
    co_await ShowEffect(shift, boostTime);
    speed /= boostFactor;
}

void Nardolph::DeclareCalls(Calls<Nardolph>& calls) {
    calls.Inherit<Unicorn>();
    calls.Add("Flip", &Nardolph::Flip, From::Owner);
}

void Nardolph::Move() {
    // A flip replaces the whole of Unicorn::Move, the turn toward the camera included.
    if (!FollowFlip(speed)) Unicorn::Move();
}

} // namespace tolvenar
