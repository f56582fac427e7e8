/*
 * Gives the guns one path for a shot: UseItem hands a unit direction to the subclass's Fire, then
 * counts the shot and drops the gun when its shots are spent. Most guns fire pooled copies through
 * FireFrom; the flame gun arms a trigger for a moment instead.
 */
#include "game/items/powerups/PowerUpGuns.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/characters/bixel/Bixel.h"
#include "game/items/projectiles/Bombs.h"

namespace tolvenar {

void PowerUpGun::SetPosition() { HoldAt(*myBixel->rightHandItemPos); }

void PowerUpGun::UseItem(Vec3 dir) {
    sound->Play();
    if (effect) effect->Play();
    Fire(dir.Normalized());
    // The count is at least 1 here, so it never meets a limit of 0. With 3 shots, the third use
    // drops the gun.
    if (++bulletsShot == shots) Drop();
}

SceneObject& PowerUpGun::FireFrom(TriggerBixelPool& pool, Vec3 dir) const {
    return myBixel->GetPooledObject(pool, shootPos->Position(), Quat::LookRotation(dir));
}

void PowerUpGun::SyncUsage(float usage) { bulletsShot = static_cast<int>(Clamp(usage, 0, static_cast<float>(shots))); }

void PowerUpGun::Destroy() {
    // The next grant of this pooled gun starts with all its shots.
    bulletsShot = 0;
    PowerUpItem::Destroy();
}

void BixelRocket::SetPosition() { HoldAt(*myBixel->rightHandItemPos, Vec3::up); }

void GrenadeLauncher::Fire(Vec3 dir) { FireFrom(grenadePool, dir).Get<TimedExplosion>()->Explode(); }

void ShotGun2::Fire(Vec3 dir) {
    constexpr float aimDistance = 10;
    const Quat aim = Quat::LookRotation(dir);
    // The offset is turned into the aim's frame: one unit sideways at ten units out sends a bullet
    // about 6 degrees off.
    for (const Vec3 offset : bulletDirs) FireFrom(bullets, dir * aimDistance + aim * offset);
}

void FlameGun::Fire(Vec3) {
    flames->Play();
    ArmForHolder(*damage);
    // Without this, a use at 0.3 seconds would be put out at 0.5 by the first use's timer, not at
    // 0.8.
    burning.Stop();
    burning = After(burnTime, [this] { PutOut(); });
}

void FlameGun::PutOut() const {
    flames->Stop();
    damage->Disarm();
}

void FlameGun::Drop() {
    PutOut();
    PowerUpGun::Drop();
}

} // namespace tolvenar
