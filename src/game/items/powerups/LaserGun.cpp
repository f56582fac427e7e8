/*
 * Keeps a beam burning while the gun is in use. The first UseItem starts the Beam routine, and
 * further ones only renew the aim and the time since use. The routine redraws the beam each frame,
 * deals damage in ticks on the holder's machine, and ends by calling StopCharge on all machines.
 */
#include "game/items/powerups/LaserGun.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/effects/LineRenderer.h"
#include "game/Layers.h"
#include "game/characters/bixel/Bixel.h"
#include "game/items/triggers/TriggerBixel.h"

namespace tolvenar {
namespace {

constexpr float range = 30;
constexpr float tickTime = 0.05f;
constexpr float botBurst = 0.25f; // seconds

} // namespace

void LaserGun::DeclareCalls(Calls<LaserGun>& calls) {
    calls.Inherit<Item>();
    calls.Add("StopCharge", &LaserGun::StopCharge, From::Owner);
}

void LaserGun::SetPosition() { HoldAt(*myBixel->rightHandItemPos, {0, 0.75f, 0.5f}); }

void LaserGun::UseItem(Vec3 dir) {
    lastAim = dir.Normalized();
    sinceUse = 0;
    if (!chargingBeam) chargingBeam = Start(Beam());
}

Routine LaserGun::Beam() {
    sound->Play();
    beamStart.Play();
    laser->SetEnabled(true);
    for (float tick = 0;;) {
        const Vec3 end = myBixel->isBot ? shootPos->Position() + lastAim * range : myBixel->GetHitPoint(range);
        laser->SetEnds(shootPos->Position(), end);
        beamEnd.gameObject->SetPosition(end);
        // At most one tick a frame, and the time left over is dropped: at 30 frames a second the
        // tick comes every second frame, so 15 times a second rather than 20.
        if (myBixel->IsMine() && tick >= tickTime) {
            tick = 0;
            DealDamage(end);
        }
        co_await NextFrame();
        tick += Time::Delta();
        sinceUse += Time::Delta();
        // A bot's beam outlasts its latest use by a quarter of a second, so it must use the gun
        // more often than that to keep burning.
        if (IsButtonUp() || (myBixel->isBot && IsMine() && sinceUse > botBurst)) break;
    }
    netView->Call("StopCharge", To::All);
}

void LaserGun::DealDamage(Vec3 end) {
    const Vec3 from = shootPos->Position();
    // The extra unit lets the ray reach a surface that lies exactly at the beam's end.
    const auto hit = Physics::Raycast(from, end - from, Distance(from, end) + 1, ~layers::passedByShots);
    if (!hit) return beamEnd.Stop();
    beamEnd.Play();
    TriggerBixel::DamageChecker(team, *hit.collider, myBixel->ViewId(), true, damage, hit.point);
}

void LaserGun::StopCharge() {
    chargingBeam.Stop();
    laser->SetEnabled(false);
    sound->Stop();
    beamStart.Stop();
    beamEnd.Stop();
}

void LaserGun::Drop() {
    // Comes first because the routine reads myBixel each frame without checking that there is a
    // holder.
    StopCharge();
    PowerUpItem::Drop();
}

} // namespace tolvenar
