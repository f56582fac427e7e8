/*
 * Fires his guns in turn, charges a great nut and sprints. An ordinary shot is aimed by the owner
 * and sent with the gun's index. The great nut is charged locally by StartSuperNut and ChargeNut,
 * and StopSuperNut then sends its landing point and charge to all. The sprint changes his figures
 * through SetBoosted, which also takes the factors out again.
 */
#include "game/characters/variants/MrNut.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "game/Layers.h"
#include "game/bots/playable/AIBixel.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/match/input/Controls.h"
#include "game/world/pools/DecalPool.h"

namespace tolvenar {
namespace {

constexpr float fullCharge = 10;
constexpr int chargePerDamageStep = 4; // so a nut below this charge is harmless
constexpr float tiltPerCharge = -8.5f; // degrees
constexpr float boostedSpeed = 1.5f, boostedJump = 1.25f, boostedReload = 0.5f;
constexpr int shortSkin = 1;
constexpr Vec3 shortCameraPoint{0, 3.5f, 0};

} // namespace

void MrNut::DeclareCalls(Calls<MrNut>& calls) {
    calls.Inherit<Bixel>();
    calls.Add("ShootGun", &MrNut::ShootGun, From::Owner);
    calls.Add("ShootSuperNut", &MrNut::ShootSuperNut, From::Owner);
}

void MrNut::DressPools() {
    objectPools[NUT_POOL].Remake(nuts[skinId]);
    superNut.fakeNut = fakeLargeNuts[skinId];
}

void MrNut::Initialize(int teamId, int skin) {
    Bixel::Initialize(teamId, skin);
    if (skinId != shortSkin) return;
    thirdCamPointSpot = shortCameraPoint;
    SetPerspective();
}

void MrNut::OnDestroy() {
    Bixel::OnDestroy();
    // Both are detached from him in play, so they wouldn't go with him.
    for (const auto& loose : {superNut.hitCircle, superNut.fakeNut})
        if (loose) loose->Destroy();
}

void MrNut::EndAbilities() {
    sprint.Stop();
    SetBoosted(false);
    // An interrupted charge is dropped: no nut is sent, and no cooldown is set here.
    if (!superNut.charging) return;
    EndCharge();
    superNut.hitCircle->SetActive(false);
    if (isBot) FreeBotsHeldMove(0);
}

void MrNut::OnFrame() {
    Bixel::OnFrame();
    if (!heldItem) RotateItem();
}

void MrNut::OnAfterFrame() {
    Bixel::OnAfterFrame();
    PinHands();
}

void MrNut::PinHands() const {
    if (inVehicle) return;
    bodyParts.leftHand->MoveTo(*leftHandPos);
    if (!heldItem) bodyParts.rightHand->MoveTo(*rightHandPos);
}

// The guns

void MrNut::UseLeft() {
    FireNextGun(GetHitPoint());
    SetCooldown(ATTZERO);
}

void MrNut::FireNextGun(Vec3 target) {
    // Counted up before the shot, so with two guns the order is 1, 0, 1. `guns` must not be empty.
    gunCounter = (gunCounter + 1) % guns.Count();
    netView->Call("ShootGun", To::All, gunCounter, target - guns[gunCounter].shootPos->Position());
}

void MrNut::ShootGun(int id, Vec3 dir) {
    if (!guns.HasIndex(id)) return Network::RefuseCall();
    GetPooledObject(objectPools[NUT_POOL], guns[id].shootPos->Position(), Quat::LookRotation(dir));
    guns[id].pow->Play();
    guns[id].sound->Play();
}

// The great nut

bool MrNut::TryRight() {
    if (myInput->attackRightDown && Bixel::TryRight()) return true;
    // Letting go of the button fires the charged nut. A full charge goes off by itself from
    // ChargeNut, even if the button is still held.
    if (myInput->attackRight || !IsFree(ATTONE) || !superNut.charging || inVehicle) return false;
    StopSuperNut();
    return true;
}

void MrNut::StartSuperNut() {
    casting = superNut.charging = true;
    lookForward = true;
    superNut.hitCircle->SetActive(!isBot);
    charge.Stop();
    charge = Start(ChargeNut());
}

Routine MrNut::ChargeNut() {
    superNut.hitCircle->SetPosition(object.Position());
    // From 1 to 10 at the default 2 per second takes 4.5 seconds, in which the guns tilt from -8.5
    // to nearly -85 degrees.
    for (scaler = 1; scaler < fullCharge; scaler += Time::Delta() * superNut.chargeRate) {
        superNut.bothGuns->SetLocalEuler({scaler * tiltPerCharge, 0, 0});
        if (!isBot) AimCircle();
        co_await NextFrame();
    }
    scaler = fullCharge;
    StopSuperNut();
}

void MrNut::AimCircle() const {
    constexpr LayerMask nutLayer = ~layers::passedByAim | layers::Santa;
    constexpr float followRate = 15;
    SceneObject& circle = *superNut.hitCircle;
    const auto nutHit = Physics::Raycast(CameraPosition(), CameraForward(), superNut.attackRange, nutLayer);
    circle.SetParent(nutHit ? Ref<SceneObject>() : object); // aimed at the sky, it rides along
    if (nutHit) circle.SetPosition(Lerp(circle.Position(), nutHit.point + Vec3::up, Time::Delta() * followRate));
    circle.SetLocalScale(superNut.startScale * scaler);
}

void MrNut::EndCharge() {
    charge.Stop();
    casting = lookForward = superNut.charging = false;
    superNut.bothGuns->SetLocalRotation({});
    superNut.hitCircle->SetParent(nullptr);
}

void MrNut::StopSuperNut() {
    SetCooldown(ATTONE);
    // EndCharge detaches the circle but neither moves it nor resets `scaler`, so both can still be
    // read for the call below.
    EndCharge();
    if (isBot) FreeBotsHeldMove(cooldownTimes[ATTONE]);
    // A bot without a live enemy fires nothing, though its charge is spent and the cooldown runs
    // all the same.
    if (isBot && !bot->HasLiveEnemy()) return;
    const Vec3 point = isBot ? AimPoint() : superNut.hitCircle->Position();
    netView->Call("ShootSuperNut", To::All, Vec3::up * superNut.upwardsForce + point - BetweenMuzzles(), point, scaler);
}

// The nut leaves from halfway between guns 0 and 1, so `guns` needs at least two entries.
Vec3 MrNut::BetweenMuzzles() const { return Lerp(guns[0].shootPos->Position(), guns[1].shootPos->Position(), 0.5f); }

void MrNut::ShootSuperNut(Vec3, Vec3 point, float scale) {
    if (!superNut.fakeNut) return; // not initialised here yet
    // The scale arrives over the network, so it is held to the range that a charge can reach.
    scale = Clamp(scale, 1, fullCharge);
    superNut.sound->Play();
    for (const NutGun& gun : guns) gun.pow->Play();
    superNut.fakeNut->SetParent(nullptr);
    superNut.fakeNut->SetLocalScale(scale);
    superNut.fakeNut->SetActive(true);
    // The damage steps come from whole division: a charge of 3.9 adds 0, 4 adds 1, and 8 to 10
    // adds 2.
    Start(SimulateProjectile({.from = BetweenMuzzles(),
                              .target = point,
                              .projectile = superNut.fakeNut,
                              .hitCircle = superNut.hitCircle,
                              .poolId = LANDING_POOL,
                              .firingAngle = superNut.firingAngle,
                              .pgravity = superNut.pgravity,
                              .scale = scale,
                              .dmgIncrease = static_cast<int>(scale) / chargePerDamageStep}));
}

// The sprint

void MrNut::ShiftMove(Vec3) {
    // The stopped routine never gets to its SetBoosted(false), so the boost stays on and the new
    // routine takes it over for a full run.
    sprint.Stop();
    sprint = Start(NutBoost());
}

Routine MrNut::NutBoost() {
    SetBoosted(true);
    // Twenty turns of 0.2 seconds make 4 seconds by default. A turn in the air drops no shells but
    // still counts, so jumping doesn't lengthen the sprint.
    for (int dropped = 0; dropped < boost.totalNuts; ++dropped) {
        if (rbMove->IsGrounded()) {
            const SceneObject& patch = GetPooledObject(objectPools[PATCH_POOL], object.Position(), object.Rotation());
            patch.Child(0).Get<DecalHelper>()->Activate();
        }
        co_await Seconds(boost.nutInterval);
    }
    SetBoosted(false);
}

void MrNut::SetBoosted(bool value) {
    // Setting the same value twice would apply the factors twice. Applied once, a reload of 0.4
    // becomes 0.2, and 0.4 again afterwards.
    if (std::exchange(boosted, value) == value) return;
    const auto apply = [value](float& figure, float factor) { figure = value ? figure * factor : figure / factor; };
    apply(cooldownTimes[ATTZERO], boostedReload);
    apply(rbMove->speed, boostedSpeed);
    apply(rbMove->jumpHeight, boostedJump);
    boost.boostTrail->emitting = value;
}

} // namespace tolvenar
