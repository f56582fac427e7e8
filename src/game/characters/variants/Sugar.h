#pragma once

#include "engine/render/Material.h"
#include "game/characters/bixel/Bixel.h"
#include "game/world/looks/EffectGroups.h"

namespace tolvenar {

/// A sugar cookie with a sprinkle minigun that overheats, a charged shot, and a jet pack for leaping and hovering.
class Sugar : public Bixel {
public:
    static constexpr int basicBulletPool = 0, snipeBulletPool = 1;

    /// The charged sprinkle, from no charge to a full one.
    struct SugarSnipeInfo {
        float chargeTime = 1; // seconds
        float minSpeed = 20, maxSpeed = 20;
        float minScale = 1, maxScale = 1;
        int minDamage = 1, maxDamge = 1;

        float GetSpeedRange() const { return maxSpeed - minSpeed; }
        float GetScaleRange() const { return maxScale - minScale; }
        int GetDamageRange() const { return maxDamge - minDamage; }
    };

    List<Template> basicSprinkles, snipeSprinkles; // by skin
    List<SharedMaterial> bulletMats;
    SugarSnipeInfo snipeInfo;
    float spread = 1;      // the most by which a shot misses its aim point, along each axis
    float jumpHeight = 40; // the leap's impulse is half as much again
    float antiGravity = 1; // the upward speed that a hover keeps

    Ref<SceneObject> miniGun, barrel, minigunShootPos, leftHandPos, rightHandPos;
    Ref<SceneObject> fuelCan; // the gauge, as long along its z as the tank is full
    Ref<MeshRenderer> barrelMesh;
    Material origMaterial, overHeatMat;
    BixelExtensions::ParticleArray shootEffects, overHeatEffect, overHeatSmoke, chargeEffect, multiShotEffects;
    List<BixelExtensions::ParticleArray> boostEffects, hoverEffects; // by skin
    Ref<AudioSource> shootSound, overHeatSound, chargeSound, flySound, hoverSound;

    bool shooting = false; // a shot is being spun up, or the gun has overheated
    bool chargeGun = false;
    float miniGunHeat = 0; // in seconds of fire
    float fuel = 1;

    Sugar() { actsWhileCrawling = true; }
    static void DeclareCalls(Calls<Sugar>& calls);

    void DressPools() override;
    void AttackZero(Vec3) override;
    void AttackOne(Vec3) override;
    void ShiftMove(Vec3) override;
    void JumpMove() override;
    /// The minigun changes sides to make room for an item.
    void ChangeStateOnInteract(bool state) override;
    void PinHands() const;

    void OnAfterFrame() override;

private:
    void ReadInput() override;
    bool TryLeft() override;
    bool TryRight() override;
    bool TryShift() override;
    void UseLeft() override { netView->Call("AttackZero", To::All, CameraForward()); }
    void UseRight() override { netView->Call("AttackOne", To::All, CameraForward()); }
    void UseShift() override;
    void EndAbilities() override;

    Routine ShootMinigun();
    Routine MinigunOverheat();
    Routine ChargeMinigun();
    void StopShooting() { shooting = false; }
    void StopCharge();
    void ShootBullet(Vec3 lookDir);
    void ShootBomb(Vec3 dir, float speed, float scale, int damage);
    SceneObject& FireSprinkle(int pool, Vec3 dir, bool armed);
    void ShowHeat(float share) const;

    Routine Hover();
    void ActivateFly() { boostEffects[skinId].Play(); }
    void ActivateHover();
    void DectivateHover();
    void Refuel();
    void ShowGauges() const;

    RoutineHandle gunWork, charge, hover;
    int curColor = 0;
    bool chargeFuel = false; // the tank is refilling
};

} // namespace tolvenar
