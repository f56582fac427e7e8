/*
 * Fires a Santa's gun along the camera's view: the ray decides the hit, damage and effects go out
 * over the network, and a fading trail is drawn from the muzzle. hitPos carries the end point from
 * ShootGun to SpawnTrail, so the shot has to come before the trail. The trail involves no network
 * call, while the hit's effects run on all machines.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/LineRenderer.h"
#include "game/items/triggers/TriggerBixel.h"
#include "game/match/MenuManager.h"
#include "game/match/input/Controls.h"
#include "game/santa/Santa.h"
#include "game/santa/kit/Gun.h"

namespace tolvenar {
namespace {

constexpr float trailTime = 0.25f;

} // namespace

bool Santa::FireGun(Vec3 muzzle) {
    if (!myGun->CanShoot()) return false;
    ShootGun(CameraPosition(), CameraForward());
    SpawnTrail(muzzle);
    return true;
}

void Santa::ShootGun(Vec3 position, Vec3 dir) {
    const RaycastHit hit = myGun->Shoot(position, dir);
    // A miss still needs an end for the trail: the point 1000 units along the direction.
    hitPos = hit ? hit.point : position + dir.Normalized() * Gun::range;
    if (!isBot) MenuManager::instance->UpdateSantaAmmo(myGun->GetCurrentAmmo()); // a miss spends a shot too
    if (!hit) return;
    const bool hitBixel = hit.collider->object.tag == StaticStrings::Bixel;
    TriggerBixel::DamageChecker(team, *hit.collider, ViewId(), true, myGun->damage, hitPos);
    netView->Call("SpawnGunEffects", To::All, hitPos, cam->object.Rotation());
    if (!hitBixel) return;
    myGun->hitSound->Play();
    if (!isBot) MenuManager::instance->HitMarker();
}

void Santa::SpawnGunEffects(Vec3 position, Quat rotation) {
    if (!myGun) return;
    myGun->SpawnEffect(position, rotation);
    myGun->PlaySound();
}

void Santa::SpawnTrail(Vec3 startPos) {
    const auto line = bulletTrail.Create().Get<LineRenderer>();
    line->SetEnds(hitPos, startPos);
    line->Start(FadeTrail(line));
}

Routine Santa::FadeTrail(Ref<LineRenderer> line) {
    line->object.DestroyAfter(trailTime);
    // Read once, up front, because the fade overwrites the gradient that it comes from.
    const Color color = line->style.color.At(0);
    // The clear end moves in from the muzzle while the hit's end fades: at t = 0.25 alpha is 0.75
    // at the hit and reaches 0 at 0.75 of the line.
    co_await Over(trailTime,
                  [&](float t) { line->style.color = {{0, color.WithAlpha(1 - t)}, {1 - t, color.WithAlpha(0)}}; });
}

} // namespace tolvenar
