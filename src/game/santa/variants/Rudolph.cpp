#include "game/santa/variants/Rudolph.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/items/triggers/TriggerBixel.h"
#include "game/match/MenuManager.h"
#include "game/match/input/Controls.h"

namespace tolvenar {
namespace {

constexpr float chargeTime = 0.2f, longestBeam = 10, pulseTime = 0.2f; // seconds
constexpr float heatRate = 1.5f;                                       // per second; it cools by 1
constexpr float followRate = 7.5f, ultFollowRate = 60;                 // shares of the way to the aim, per second
constexpr float beamScroll = 4;                                        // repeats per second
constexpr float sideBombAngle = 15;                                    // degrees
constexpr float trot = 0.25f;                                          // the animator's "Speed"

} // namespace

void Rudolph::Laser::SetUltLaser(bool input) const {
    constexpr float atNose = 0.25f; // of the width, so that the beam does not blind its own player
    const float width = input ? 3 : 1.5f;
    line->style.width = {{0, width * atNose}, {1, width}};
    laserTrigger->damage = input ? 10 : 2;
    laserEnd.particles[0]->object.SetLocalScale(input ? 2 : 1);
}

void Rudolph::Laser::AnimateLaser() const { line->textureOffset = -Time::Now() * beamScroll; }

Rudolph::Rudolph() {
    screamTime = 0.5f;
    chewTime = 0.1f;
    healthPerBixel = 10;
    ultimateCall = "RudolphUlt";
    gripPosition.z = -0.04497755f;
}

void Rudolph::DeclareCalls(Calls<Rudolph>& calls) {
    calls.Inherit<Santa>();
    calls.Add("CancelAttackZero", &Rudolph::CancelAttackZero, From::Owner);
    calls.Add("Shift", &Rudolph::Shift, From::Owner);
    calls.Add("RudolphUlt", &Rudolph::RudolphUlt, From::Owner);
    calls.Add("ResumeUlt", &Rudolph::ResumeUlt, From::Owner);
}

void Rudolph::OnCreate() {
    Santa::OnCreate();
    laser.end->SetParent(nullptr);
    laser.SetUltLaser(false);
}

void Rudolph::OnDestroy() {
    if (laser.end) laser.end->Destroy();
}

void Rudolph::Die(int attacker) {
    CancelAttackZero();
    Santa::Die(attacker);
}

void Rudolph::ConnectedPlayerLoaded(Player joiner) {
    Santa::ConnectedPlayerLoaded(joiner);
    if (dead) return;
    if (ult.active) netView->Call("ResumeUlt", joiner, ultimateEnds - Time::Now());
    if (charging) netView->Call("AttackZero", joiner, Vec3());
}

void Rudolph::FreezeForEndScreen() {
    CancelAttackZero();
    Santa::FreezeForEndScreen();
}

void Rudolph::ReadInput() {
    const int heat = static_cast<int>(100 * InverseLerp(0, laser.overHeatMax, laser.overheatValue));
    MenuManager::instance->UpdateRudolphAmmo(heat, laser.overheated, ult.active);
    DetectBixels();
    const bool trots = (myInput->forward != 0 || myInput->right != 0) && rbMove->grounded;
    anim->SetFloat(StaticStrings::Speed, trots ? trot : myInput->forward * trot);
    TryMoves();
}

bool Rudolph::TryLeft() {
    if (myInput->attackLeft && CanUse(LEFT) && !charging && !laser.overheated)
        netView->Call("AttackZero", To::All, GetHitPoint() - shootPos->Position());
    else if (myInput->attackLeftUP && charging)
        netView->Call("CancelAttackZero", To::All);
    else
        return false;
    return true;
}

bool Rudolph::UseShift() {
    netView->Call("Shift", To::All, (GetHitPoint() - shootPos->Position()).Normalized());
    return true;
}

bool Rudolph::TryJump() { return TryFly() || Santa::TryJump(); }

bool Rudolph::TryFly() {
    if (!ult.active || !myInput->jump || !CanUse(SPACE)) return false;
    rbMove->Fly();
    return true;
}

Vec3 Rudolph::GetHitPoint2() const { return AimPoint(layer); }

void Rudolph::AttackZero(Vec3) {
    CancelAttackZero(); // this machine's last beam may be a moment behind the owner's
    if (dead) return;
    cooling.Stop();
    charging = true;
    firing = Start(ChargeLaser());
}

Routine Rudolph::ChargeLaser() {
    laser.laserCharge.Play();
    laser.chargeSound->Play();
    anim->SetBool(StaticStrings::SHOOTING, true);
    co_await Seconds(chargeTime);
    laser.laserCharge.Stop();
    laser.chargeSound->Stop();
    co_await FireLaser();
    if (laser.overheated && IsMine()) {
        SetCooldown(LEFT);
        netView->Call("CancelAttackZero", To::Others); // their heat may lag a little
    }
    CancelAttackZero();
}

Routine Rudolph::FireLaser() {
    laser.end->SetPosition(GetHitPoint2());
    laser.active = true;
    laser.line->SetEnabled(true);
    laser.laserEnd.Play();
    laser.fireSound->Play();
    laser.burnTrail->Clear();
    if (IsMine()) pulsing = Start(PulseDamage());

    for (float time = 0; time < longestBeam; time += Time::Delta()) {
        const float rate = ult.active ? ultFollowRate : followRate;
        laser.end->SetPosition(Lerp(laser.end->Position(), GetHitPoint2(), rate * Time::Delta()));
        laser.line->SetEnds(shootPos->Position(), laser.end->Position());
        laser.AnimateLaser();
        if (!ult.active) laser.overheatValue += heatRate * Time::Delta();
        if (laser.overheatValue >= laser.overHeatMax) {
            laser.overheated = true;
            co_return;
        }
        co_await NextFrame();
    }
}

Routine Rudolph::PulseDamage() {
    for (;;) {
        ActivateTrigger(*laser.laserTrigger);
        co_await Seconds(pulseTime);
    }
}

void Rudolph::CancelAttackZero() {
    if (!std::exchange(charging, false)) return;
    firing.Stop();
    pulsing.Stop();
    DeactivateTrigger(*laser.laserTrigger);
    laser.active = false;
    laser.line->SetEnabled(false);
    laser.laserCharge.Stop();
    laser.laserEnd.Stop();
    laser.chargeSound->Stop();
    laser.fireSound->Stop();
    anim->SetBool(StaticStrings::SHOOTING, false);
    cooling = Start(Cool());
}

Routine Rudolph::Cool() {
    while (laser.overheatValue > 0) {
        co_await NextFrame();
        laser.overheatValue = std::max(0.f, laser.overheatValue - Time::Delta());
    }
    laser.overheated = false;
}

void Rudolph::Shift(Vec3 dir) {
    if (dead) return;
    anim->SetTrigger("Snort");
    GetPooledObject(objectPools[0], shootPos->Position(), Quat::LookRotation(dir));
    if (!ult.active) return;
    for (const float angle : {-sideBombAngle, sideBombAngle})
        InstantiateProjectile(laserBomb, shootPos->Position(), Quat::LookRotation(Quat::Yaw(angle) * dir));
}

Routine Rudolph::Ultimate(float seconds) {
    if (std::exchange(ult.active, true)) co_return;
    ultimateEnds = Time::Now() + seconds;
    laser.SetUltLaser(true);
    laser.overheatValue = 0;
    laser.overheated = false;
    ult.noseGlow->Play();
    co_await Seconds(seconds);
    ult.noseGlow->Stop();
    ult.active = false;
    laser.SetUltLaser(false);
}

} // namespace tolvenar
