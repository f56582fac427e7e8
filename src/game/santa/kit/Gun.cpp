/*
 * Spends ammo, traces shots and reloads. Shoot does not check CanShoot itself, so the caller must
 * ask first. The shot that empties the clip starts Reload, which bars firing until the ammo is
 * back, with SwapClip moving the visible clip alongside.
 */
#include "game/santa/kit/Gun.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/Layers.h"
#include "game/match/MenuManager.h"
#include "game/santa/Santa.h"
#include "game/world/motion/Spinners.h"

namespace tolvenar {
namespace {

constexpr float clipOutTime = 0.5f, clipBackTime = 1.0833f; // seconds into the reload's animation
constexpr float firingSpin = -1000, idleSpin = -250;

} // namespace

void Gun::OnCreate() {
    curAmmo = clipSize;
    if (!clip) return;
    oldParent = clip->Parent();
    clipSeat = clip->LocalPose();
}

RaycastHit Gun::Shoot(Vec3 origin, Vec3 dir) {
    muzzleEffect.Play();
    if (rotator) rotator->ChangeSpeed(firingSpin, 4);
    mySanta->anim->SetTrigger("Shoot");
    // With a clip of 30, the 30th shot brings this to 0 and starts the reload, but is still traced
    // below.
    if (--curAmmo <= 0) Start(Reload());
    return Physics::Raycast(origin, dir, range, ~(layers::passedByShots | layers::Santa));
}

void Gun::SpawnEffect(Vec3 position, Quat rotation) { hitEffects.GetPooledObject().MoveTo(position, rotation); }

void Gun::PlaySound() const { mySound->Play(); }

Routine Gun::Reload() {
    canShoot = false;
    reloadSound->Play();
    mySanta->anim->SetTrigger("Reload");
    // Runs beside the wait below. The clip is back after 1.0833 seconds, so a reloadTime shorter
    // than that would allow shots while it is still in the hand.
    if (clip) Start(SwapClip());
    if (rotator) {
        rotator->ChangeSpeed(0, 0.25f);
        rotator->reloading = true;
    }
    co_await Seconds(reloadTime);

    if (rotator) {
        rotator->reloading = false;
        rotator->ChangeSpeed(idleSpin, 1);
    }
    canShoot = true;
    curAmmo = clipSize;
    if (mySanta->IsLocalHuman()) MenuManager::instance->UpdateSantaAmmo(curAmmo);
}

Routine Gun::SwapClip() {
    co_await Seconds(clipOutTime);
    GetClip();
    co_await Seconds(clipBackTime - clipOutTime);
    SetClip();
}

void Gun::GetClip() { clip->SetParent(mySanta->leftHand); }

void Gun::SetClip() {
    clip->SetParent(oldParent);
    clip->SetLocalPose(clipSeat);
}

} // namespace tolvenar
