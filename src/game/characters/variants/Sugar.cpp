/*
 * Drives a minigun, a charged shot and a jet pack from two stores, heat and fuel. The minigun and
 * the charged shot share `gunWork`, so starting one's routine there replaces the other's, and both
 * can end in MinigunOverheat. The owner decides when something is fired or flown and sends it out
 * as a call, which then plays the effects and launches the sprinkles. Leaps and hovers draw on
 * `fuel`, which Refuel restores.
 */
#include "game/characters/variants/Sugar.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/bots/playable/AIBixel.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/characters/variants/SprinkleBullet.h"
#include "game/items/Item.h"
#include "game/items/projectiles/FlyingProjectiles.h"
#include "game/match/input/Controls.h"

namespace tolvenar {
namespace {

constexpr float spinUpTime = 0.05f;
constexpr float overheatAt = 1.5f, overheated = 2, overheatCooldown = 2.5f;
constexpr float coolingRate = 0.25f;                   // heat per second
constexpr float firingSpin = 900, chargingSpin = 1500; // degrees per second
constexpr float shortestBotCharge = 0.1f;
constexpr float flyCost = 0.75f;
constexpr float hoverCost = 0.2f, refuelRate = 0.1f, gaugeRate = 1.5f; // fuel per second

} // namespace

void Sugar::DeclareCalls(Calls<Sugar>& calls) {
    calls.Inherit<Bixel>();
    calls.Add("StopShooting", &Sugar::StopShooting, From::Owner);
    calls.Add("ShootBullet", &Sugar::ShootBullet, From::Owner);
    calls.Add("StopCharge", &Sugar::StopCharge, From::Owner);
    calls.Add("ShootBomb", &Sugar::ShootBomb, From::Owner);
    calls.Add("ActivateFly", &Sugar::ActivateFly, From::Owner);
    calls.Add("ActivateHover", &Sugar::ActivateHover, From::Owner);
    calls.Add("DectivateHover", &Sugar::DectivateHover, From::Owner);
    calls.Ignore("DectivateFly");
}

void Sugar::DressPools() {
    objectPools[basicBulletPool].Remake(basicSprinkles[skinId]);
    objectPools[snipeBulletPool].Remake(snipeSprinkles[skinId]);
}

void Sugar::EndAbilities() {
    // The routines go first, since a stopped one never reaches its own clean-up. The lines below
    // do that work instead, such as the DectivateHover call at the end of Hover.
    for (const RoutineHandle& routine : {gunWork, charge, hover}) routine.Stop();
    StopCharge();
    DectivateHover();
    overHeatSmoke.Stop();
    shooting = false;
    miniGunHeat = 0;
    ShowHeat(0);
    fuel = 1;
}

// Input

void Sugar::ReadInput() {
    Refuel();
    ShowGauges();
    // Clearing `chargeGun` does not throw the charge away: it ends the loop in ChargeMinigun,
    // which then fires with what has been gathered.
    if (!climbing && chargeGun && !myInput->attackRight) netView->Call("StopCharge", To::All);
    Bixel::ReadInput();
}

bool Sugar::TryLeft() {
    // No new shot starts while one is spinning up. Letting go during the spin-up ends it without a
    // bullet.
    if (!shooting && Bixel::TryLeft()) return true;
    if (!myInput->attackLeftUP || casting) return false;
    netView->Call("StopShooting", To::All);
    return true;
}

bool Sugar::TryRight() { return !casting && !chargeGun && Bixel::TryRight(); }

// A leap from a full tank leaves 0.25, so at 0.1 per second the next one needs a little over 5
// seconds of refilling.
bool Sugar::TryShift() { return !casting && fuel > flyCost && Bixel::TryShift(); }

void Sugar::UseShift() { netView->Call("ShiftMove", To::All, rb->Velocity()); }

void Sugar::ShowGauges() const {
    if (const auto image = SlotImage(SHIFT)) {
        image->SetFill(fuel);
        image->SetAlpha(fuel < flyCost ? 0.5f : 1);
    }
    // Mixed from white each time, so the tint does not build up. A heat of 1.5 gives 1.5 * 0.2 =
    // 0.3 of the way to red.
    for (const int slot : {ATTZERO, ATTONE})
        if (const auto image = SlotImage(slot))
            image->color = Lerp(Color::white, Color::red, miniGunHeat * 0.2f).WithAlpha(image->color.a);
}

// The minigun

void Sugar::AttackZero(Vec3) {
    // The earlier routine may still be cooling the gun. Its heat is kept, so quick shots add up.
    gunWork.Stop();
    overHeatSmoke.Stop();
    gunWork = Start(ShootMinigun());
}

Routine Sugar::ShootMinigun() {
    shooting = true;
    // One run fires at most one bullet. If the heat reaches its limit before the spin-up is done,
    // the shot is lost. At roughly 0.05 of heat per shot and no time to cool, about 30 shots
    // overheat the gun.
    for (float spun = 0; shooting && miniGunHeat < overheatAt;) {
        spun += Time::Delta();
        miniGunHeat += Time::Delta();
        ShowHeat(miniGunHeat);
        barrel->Rotate(Vec3::forward * (firingSpin * Time::Delta()));
        if (spun >= spinUpTime) {
            shooting = false;
            shootEffects.Play();
            shootSound->Play();
            if (IsMine()) netView->Call("ShootBullet", To::All, AimPoint() - minigunShootPos->Position());
        }
        if (miniGunHeat < overheatAt) co_await NextFrame();
    }
    if (miniGunHeat >= overheatAt) co_await MinigunOverheat();
    // Cooling is five times slower than heating down here: the 0.05 from one shot takes 0.2
    // seconds to go. A new AttackZero cuts it off.
    while (miniGunHeat > 0) {
        miniGunHeat = MoveTowards(miniGunHeat, 0, coolingRate * Time::Delta());
        ShowHeat(miniGunHeat);
        co_await NextFrame();
    }
}

Routine Sugar::MinigunOverheat() {
    // With an item in hand, the left slot's cooldown is left alone.
    if (!heldItem) SetCooldown(ATTZERO, overheatCooldown);
    SetCooldown(ATTONE, overheatCooldown);
    overHeatEffect.Play();
    overHeatSmoke.Play();
    overHeatSound->Play();
    co_await Over(overheated, [this](float t) {
        // Written outright, not lowered from its old value, so a charged shot from a cold gun also
        // starts near 2 and drains from there.
        miniGunHeat = overheated * (1 - t);
        ShowHeat(1 - t);
    });
    overHeatSmoke.Stop();
    // Still set if the gun overheated during a spin-up, which has kept TryLeft and AttackOne from
    // starting another shot until now.
    shooting = false;
}

void Sugar::ShowHeat(float share) const { barrelMesh->OwnMaterial() = Lerp(origMaterial, overHeatMat, share); }

void Sugar::ShootBullet(Vec3 lookDir) {
    // The offset is added to the full vector to the aim point, so it matters less with distance: a
    // miss of 1 turns the shot by about 6 degrees at 10 units, but by about half a degree at 100.
    const auto stray = [this] { return Random::Range(-spread, spread); };
    FireSprinkle(basicBulletPool, lookDir + Vec3{stray(), stray(), stray()}, IsMine());
}

SceneObject& Sugar::FireSprinkle(int pool, Vec3 dir, bool armed) {
    SceneObject& shot =
        objectPools[pool].GetTCObject(team, ViewId(), armed, minigunShootPos->Position(), Quat::LookRotation(dir));
    const SprinkleBullet& looks = *shot.Get<SprinkleBullet>();
    // Both pools share `curColor`, so their sprinkle lists must be equally long and not empty.
    // With three colours the shots go 0, 1, 2, 0.
    looks.SetSprinkleColor(curColor);
    looks.sprinkles[curColor]->Get<MeshRenderer>()->SetMaterial(Random::Pick(bulletMats));
    curColor = (curColor + 1) % looks.sprinkles.Count();
    return shot;
}

// The charged shot

void Sugar::AttackOne(Vec3) {
    if (shooting) return;
    lookForward = chargeGun = true;
    charge.Stop();
    charge = Start(ChargeMinigun());
}

Routine Sugar::ChargeMinigun() {
    chargeSound->PlayUnlessPlaying();
    chargeEffect.Play();
    // A bot draws its charging time beforehand, and the charge is measured against that draw, so a
    // bot's completed charge counts as full.
    const float fullCharge = isBot ? Random::Range(shortestBotCharge, snipeInfo.chargeTime) : snipeInfo.chargeTime;
    float miniGunCharge = 0;
    while (chargeGun && miniGunCharge < fullCharge) {
        miniGunCharge += Time::Delta();
        barrel->Rotate(Vec3::forward * (chargingSpin * Time::Delta()));
        co_await NextFrame();
    }
    if (isBot) StopCharge(); // it has no button to let go of
    // Other machines only show the charge. An owner whose slot is not free leaves before the gun
    // is made to overheat.
    if (!IsMine() || !IsFree(ATTONE)) co_return;

    gunWork.Stop();
    gunWork = Start(MinigunOverheat());
    // With a `chargeTime` of 1 and damage from 10 to 25, letting go at 0.5 seconds gives t = 0.5;
    // 0.5 * 15 = 7.5 is cut to 7, which makes 17.
    const float t = Clamp01(miniGunCharge / fullCharge);
    const Vec3 target = isBot ? AimPoint() : GetHitPoint();
    netView->Call("ShootBomb", To::All, target - minigunShootPos->Position(),
                  snipeInfo.minSpeed + t * snipeInfo.GetSpeedRange(),
                  snipeInfo.minScale + t * snipeInfo.GetScaleRange(),
                  snipeInfo.minDamage + static_cast<int>(t * static_cast<float>(snipeInfo.GetDamageRange())));
}

void Sugar::StopCharge() {
    lookForward = chargeGun = false;
    chargeSound->Stop();
    chargeEffect.Stop();
}

void Sugar::ShootBomb(Vec3 dir, float speed, float scale, int damage) {
    chargeEffect.Stop();
    multiShotEffects.Play();
    // Launched harmless and then again, because a point-blank shot hits in the instant of its launch.
    FlyingBixel& shot = *FireSprinkle(snipeBulletPool, dir, false).Get<FlyingBixel>();
    shot.speed = Clamp(speed, snipeInfo.minSpeed, snipeInfo.maxSpeed);
    shot.damage = damage;
    shot.object.SetLocalScale(Clamp(scale, snipeInfo.minScale, snipeInfo.maxScale));
    shot.mine = IsMine();
    // Ends what the harmless launch started, so that EnableMe does not run beside it with the old
    // settings.
    shot.StopAllRoutines();
    shot.EnableMe();
}

// The jet pack

void Sugar::ShiftMove(Vec3) {
    // The owner alone moves him and pays the fuel; the others get the boost effect through
    // ActivateFly.
    if (!IsMine()) return;
    chargeFuel = false;
    if (!isBot) fuel -= flyCost;
    flySound->Play();
    netView->Call("ActivateFly", To::All);
    // Wiping the old velocity makes a leap from a fall rise as far as one from a standstill.
    rb->SetVelocity({});
    rb->AddImpulse(Vec3::up * (jumpHeight * 1.5f));
}

void Sugar::JumpMove() {
    if (rbMove->grounded)
        Bixel::JumpMove();
    else if (IsLocalHuman() && fuel > 0 && !hover)
        hover = Start(Hover());
}

Routine Sugar::Hover() {
    chargeFuel = false;
    netView->Call("ActivateHover", To::All);
    for (co_await EndOfFrame(); myInput->jumpHeld && fuel > 0; co_await EndOfFrame()) {
        // Rising costs nothing. Fuel burns only in frames where he has begun to fall, so a full
        // tank covers at least 5 seconds of hovering.
        if (rb->Velocity().y >= 0) continue;
        fuel -= hoverCost * Time::Delta();
        rb->SetVelocity(rb->Velocity().WithY(antiGravity));
    }
    netView->Call("DectivateHover", To::All);
}

void Sugar::ActivateHover() {
    hoverEffects[skinId].Play();
    hoverSound->Play();
}

void Sugar::DectivateHover() {
    hoverEffects[skinId].Stop();
    hoverSound->Stop();
}

void Sugar::Refuel() {
    // The flag outlasts the landing: after an ordinary jump the tank goes on filling in the air,
    // until a leap or a hover clears it.
    if (rbMove->grounded && rb->Velocity().y < jumpHeight) chargeFuel = true; // not in the first instant of a leap
    if (chargeFuel) fuel = MoveTowards(fuel, 1, refuelRate * Time::Delta());
    // Clamped because the last frame of a hover can take `fuel` just below zero. The gauge trails
    // behind: the 0.75 of a leap takes half a second to show.
    fuelCan->SetLocalScale({1, 1, MoveTowards(fuelCan->LocalScale().z, Clamp01(fuel), gaugeRate * Time::Delta())});
}

// Hands

void Sugar::ChangeStateOnInteract(bool state) {
    Bixel::ChangeStateOnInteract(state);
    const Vec3 spot = miniGun->LocalPosition();
    // Dropping the sign first makes a repeated call harmless: with `state` true, an x of -0.3
    // becomes 0.3 and stays there.
    miniGun->SetLocalPosition(spot.WithX(std::abs(spot.x) * (state ? 1.f : -1.f)));
}

void Sugar::OnAfterFrame() {
    Bixel::OnAfterFrame();
    PinHands();
}

void Sugar::PinHands() const {
    if (inVehicle) return;
    // The left hand takes over the gun's right grip, and the right hand is not moved here while it
    // has the item.
    if (heldItem)
        return bodyParts.leftHand->MoveTo(rightHandPos->Position() - object.Right() * 0.2f,
                                          rightHandPos->Rotation() * Quat::Yaw(180));
    bodyParts.rightHand->MoveTo(*rightHandPos);
    bodyParts.leftHand->MoveTo(*leftHandPos);
}

} // namespace tolvenar
