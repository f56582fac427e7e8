#pragma once

#include "engine/scene/Template.h"
#include "game/items/Item.h"

namespace tolvenar {

class ParticleSystem;

/// Spits a fireball at each use.
class FireFlower : public Item {
public:
    Template fireBall;
    Ref<SceneObject> shootPos;

    void UseItem(Vec3 dir) override;
    void SetPosition() override;
};

/// Carried on the head, it sends a wave straight ahead, whatever the aim.
class Speaker : public Item {
public:
    Template soundWave;

    void UseItem(Vec3 dir) override;
    void SetPosition() override;
};

/// Is gone after two shots, or as soon as it is dropped.
class Shotgun : public Item {
public:
    Template bullet;
    Ref<ParticleSystem> effect;
    Ref<SceneObject> shootPos;

    void UseItem(Vec3 dir) override;
    void SetPosition() override;
    void Drop() override;

private:
    float Usage() const override { return static_cast<float>(bulletsShot); }
    void SyncUsage(float usage) override { bulletsShot = usage > 0 ? 1 : 0; }

    int bulletsShot = 0;
};

/// Is thrown once.
class CandyCaneSpear : public Item {
public:
    Template inFlight;

    void UseItem(Vec3 dir) override;
    void SetPosition() override;
};

} // namespace tolvenar
