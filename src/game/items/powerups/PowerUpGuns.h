#pragma once

#include "game/items/PowerUpItem.h"
#include "game/items/triggers/TriggerBixelPool.h"

namespace tolvenar {

class ParticleSystem;

/// A power-up that is held out in the right hand, and may be spent after some shots.
class PowerUpGun : public PowerUpItem {
public:
    Ref<ParticleSystem> effect; // optional
    Ref<SceneObject> shootPos;

    void UseItem(Vec3 dir) final;
    void SetPosition() override;
    void Destroy() override;

protected:
    /// With 0 it lasts until its time is up.
    explicit PowerUpGun(int shots = 0) : shots(shots) {}
    virtual void Fire(Vec3 dir) = 0;
    SceneObject& FireFrom(TriggerBixelPool& pool, Vec3 dir) const;

private:
    float Usage() const override { return static_cast<float>(shots > 0 ? bulletsShot : 0); }
    void SyncUsage(float usage) override;

    int shots, bulletsShot = 0;
};

class BixelGun : public PowerUpGun {
public:
    TriggerBixelPool bulletPool;

private:
    void Fire(Vec3 dir) override { FireFrom(bulletPool, dir); }
};

class BixelRocket : public PowerUpGun {
public:
    TriggerBixelPool rocketPool;

    BixelRocket() : PowerUpGun(1) {}
    void SetPosition() override;

private:
    void Fire(Vec3 dir) override { FireFrom(rocketPool, dir); }
};

class GrenadeLauncher : public PowerUpGun {
public:
    TriggerBixelPool grenadePool; // of `TimedExplosion`s

    GrenadeLauncher() : PowerUpGun(3) {}

private:
    void Fire(Vec3 dir) override;
};

class ShotGun2 : public PowerUpGun {
public:
    TriggerBixelPool bullets;
    /// The spread: each bullet's offset from the aim, ten units out.
    List<Vec3> bulletDirs;

    ShotGun2() : PowerUpGun(2) {}

private:
    void Fire(Vec3 dir) override;
};

/// Each use is a short gout of flame.
class FlameGun : public PowerUpGun {
public:
    Ref<ParticleSystem> flames;
    Ref<TriggerBixel> damage;
    float burnTime = 0.5f;

    void Drop() override;

private:
    void Fire(Vec3 dir) override;
    void PutOut() const;

    RoutineHandle burning;
};

} // namespace tolvenar
