/*
 * Fires volleys from a limited stock of raisins, throws bombs and runs a timed shield. `curRaisin`
 * ties the volley together: ChargeRaisins raises it, ShootRaisins fires from `startRaisin` up to
 * it, and OnFrame lowers it as raisins come back. The shield works apart from this, through
 * `invulnerable` and a timer.
 */
#include "game/characters/variants/Nisiar.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Text.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/items/projectiles/Bombs.h"
#include "game/match/MenuManager.h"
#include "game/match/input/Controls.h"

namespace tolvenar {
namespace {

constexpr float liftInterval = 0.35f, liftTime = 0.2f;
constexpr float shieldTime = 3, shieldedSpeed = 2;

} // namespace

void Nisiar::DeclareCalls(Calls<Nisiar>& calls) {
    calls.Inherit<Bixel>();
    calls.Add("ShootRaisins", &Nisiar::ShootRaisins, From::Owner);
}

void Nisiar::Initialize(int teamId, int skin) {
    Bixel::Initialize(teamId, skin);
    ShowStock();
}

void Nisiar::DressPools() {
    objectPools[RAISIN_POOL].Remake(raisinSkins[skinId]);
    objectPools[BOMB_POOL].Remake(bombSkins[skinId]);
}

void Nisiar::EndAbilities() {
    StopCharging();
    ResetRaisins();
    shieldEnd.Stop();
    SetShielded(false);
}

// The volley

bool Nisiar::TryLeft() {
    // During a charge the button works in reverse: holding it sends nothing, and letting go fires
    // once the slot is free.
    if (!charging) return Bixel::TryLeft();
    if (myInput->attackLeft || !IsFree(ATTZERO)) return false;
    SendAttack(ATTZERO, "ShootRaisins", AimPoint());
    return true;
}

void Nisiar::AttackZero(Vec3) {
    // A second call during a charge is dropped, or it would move `startRaisin` past raisins that
    // are already lifted.
    if (std::exchange(charging, true)) return;
    chargingSound->Play();
    anim->SetBool("Charging", true);
    reloadTimer = 0;
    startRaisin = curRaisin;
    charge = Start(ChargeRaisins());
}

Routine Nisiar::ChargeRaisins() {
    for (int spot = 0; spot < overHeadSpots.Count() && curRaisin < cosRaisins.Count(); ++spot) {
        co_await Seconds(liftInterval);
        // The raisin counts as used before its lift is over, so a volley released halfway through
        // still includes it.
        Start(Lift(curRaisin++, spot));
        ShowStock();
    }
}

Routine Nisiar::Lift(int raisin, int spot) {
    cosRaisins[raisin]->SetParent(overHeadSpots[spot]);
    co_await Over(liftTime, [&](float t) {
        // StopCharging cannot stop this routine, as no handle to it is kept. The new parent that
        // SendHome sets is what ends its work.
        if (cosRaisins[raisin]->Parent() != overHeadSpots[spot]) return; // fired on its way up
        cosRaisins[raisin]->SetPosition(Lerp(origSpots[raisin]->Position(), overHeadSpots[spot]->Position(), t));
    });
}

void Nisiar::ShootRaisins(Vec3 point) {
    if (!charging) return;
    StopCharging();
    for (int raisin = startRaisin; raisin < curRaisin; ++raisin) {
        raisinShotSound->PlayUnlessPlaying();
        // Read before SendHome moves the raisin. Each one gets its own direction, so shots from
        // different spots converge on the same point.
        const Vec3 from = cosRaisins[raisin]->Position();
        GetPooledObject(objectPools[RAISIN_POOL], from, Quat::LookRotation(point - from));
        cosRaisins[raisin]->SetActive(false);
        SendHome(raisin);
    }
    if (isBot) ResetRaisins();
}

void Nisiar::StopCharging() {
    charging = false;
    charge.Stop();
    chargingSound->Stop();
    anim->SetBool("Charging", false);
}

void Nisiar::SendHome(int raisin) const {
    cosRaisins[raisin]->SetParent(origSpots[raisin]);
    cosRaisins[raisin]->SetLocalPose({});
}

void Nisiar::ResetRaisins() {
    for (int raisin = 0; raisin < cosRaisins.Count(); ++raisin) SendHome(raisin);
    SetAllActive(cosRaisins, true);
    curRaisin = 0;
}

void Nisiar::OnFrame() {
    Bixel::OnFrame();
    // Raisins return in reverse order, which keeps those from `curRaisin` upward in stock. With 8
    // raisins and `curRaisin` at 5, number 4 comes back next and the display goes from 3 to 4.
    if (curRaisin == 0 || charging) return;
    reloadTimer += Time::Delta();
    if (reloadTimer < reloadTime) return;
    reloadTimer = 0;
    cosRaisins[--curRaisin]->SetActive(true);
    ShowStock();
}

void Nisiar::ShowStock() const {
    if (!IsLocalHuman()) return;
    Text& count = *MenuManager::instance->attackTexts[ATTZERO];
    count.SetEnabled(true);
    count.SetNumber(cosRaisins.Count() - curRaisin);
}

// The bomb and the shield

Routine Nisiar::ThrowBomb() {
    bombThrowSound->Play();
    anim->SetTrigger(StaticStrings::AttackRight);
    co_await Seconds(0.15f);
    // EndAbilities does not stop this routine, so it has to check for itself after the wait.
    if (IsOutOfAction()) co_return;
    const Vec3 aim = cameraPoint->Forward();
    const SceneObject& bomb =
        GetPooledObject(objectPools[BOMB_POOL], bodyParts.rightHand->Position(), Quat::LookRotation(aim));
    bomb.Get<WarBomb>()->toAvoid = object;
    bomb.Get<RigidBody>()->AddImpulse((aim + Vec3::up * 0.5f).Normalized() * bombForce);
}

void Nisiar::ShiftMove(Vec3) {
    shieldSound->Play();
    SetShielded(true);
    // Without this, the timer of an earlier use would cut the new shield short.
    shieldEnd.Stop();
    shieldEnd = After(shieldTime, [this] { SetShielded(false); });
}

void Nisiar::SetShielded(bool value) {
    // Only a real change gets through. Using the shield again while it is up would otherwise
    // double the speed twice and halve it once.
    if (std::exchange(invulnerable, value) == value) return;
    shieldSkins[skinId]->SetActive(value);
    rbMove->speed *= value ? shieldedSpeed : 1 / shieldedSpeed;
}

void Nisiar::LoseHealth(int amount, Vec3 position, Vec3 dir, int attacker) {
    Bixel::LoseHealth(invulnerable ? 0 : amount, position, dir, attacker);
}

} // namespace tolvenar
