#pragma once

#include "engine/physics/Physics.h"
#include "game/world/looks/EffectGroups.h"
#include "game/world/pools/GeneralPool.h"

namespace tolvenar {

class AudioSource;
class RotateAround1;
class Santa;

/// A Santa's hitscan gun, which reloads by itself when its clip is empty.
class Gun : public Component {
public:
    static constexpr float range = 1000;

    int damage = 1;
    int clipSize = 30;
    float fireRate = 0.5f; // seconds between shots
    float reloadTime = 2;
    Ref<AudioSource> mySound, hitSound, reloadSound;
    MultiParticleSystem muzzleEffect;
    Ref<RotateAround1> rotator; // a spinning barrel; optional
    Ref<SceneObject> clip;
    GeneralPool hitEffects;
    Ref<Santa> mySanta;

    RaycastHit Shoot(Vec3 origin, Vec3 dir);
    bool CanShoot() const { return canShoot; }
    int GetCurrentAmmo() const { return curAmmo; }
    virtual void SpawnEffect(Vec3 position, Quat rotation);
    void PlaySound() const;
    /// Takes the clip into the Santa's left hand, and puts it back where it sat.
    void GetClip();
    void SetClip();

    void OnCreate() override;

private:
    Routine Reload();
    /// Passes the clip through the left hand.
    Routine SwapClip();

    int curAmmo = 0;
    bool canShoot = true;
    Ref<SceneObject> oldParent; // of the clip
    Pose clipSeat;              // of the clip, under its parent
};

} // namespace tolvenar
