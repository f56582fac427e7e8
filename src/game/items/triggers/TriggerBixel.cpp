/*
 * Carries a damage trigger from its stamp to its end. `Initialize` records team, attacker and
 * ownership, `EnableMe` opens the volume with an empty hit list, and `OnTriggerEnter` decides
 * which touches count. `DisableMe` hands the copy back and closes the volume again. The stamp has
 * to come before the enabling, because a touch reads the team and ownership at once.
 */
#include "game/items/triggers/TriggerBixel.h"

#include "engine/physics/Collider.h"
#include "game/Layers.h"
#include "game/characters/Health.h"
#include "game/items/triggers/StatusTriggers.h"

namespace tolvenar {
namespace {

/// Seconds for which a spent projectile is kept, so that its splash and sound can finish.
constexpr float afterglow = 2;

// A blocked hit is still reported, with an amount of 0.
int DamageTo(const Collider& hit, int damage) { return hit.object.GetLayer() == layers::BlockDamage ? 0 : damage; }

void Report(Health& target, int amount, Vec3 position, Vec3 dir, int attacker) {
    if (target.netView) return target.SendHit(amount, position, dir, attacker);
    Log::Warning("{} has no network view, so it is hurt on this machine only", target.object.name);
    target.LoseHealth(amount, position, dir, attacker);
}

} // namespace

void TriggerBixel::Initialize(int teamId, int attackerId, bool owned) {
    team = teamId;
    attackerViewId = attackerId;
    mine = owned;
    if (const auto status = object.Get<TriggerEffect>()) status->Rearm(owned);
}

void TriggerBixel::OnStart() {
    if (attackerViewId == Health::noAttacker)
        Log::Error("CRUCIAL ERROR. PLS SET THE ATTACKERVIEW ID OF THE OBJECT UPON INSTANTIATING {}", object.name);
}

void TriggerBixel::EnableMe() {
    SetPartsActive(false); // so that whatever is inside already is reported afresh
    SetPartsActive(true);
    SetEnabled(true);
    ClearHits();
}

void TriggerBixel::DisableMe() {
    AddToPool();
    SetPartsActive(false);
    SetEnabled(false);
}

// Stopping the routines first cancels a timed end that is still pending, which could otherwise end
// the copy's next use. The flag is up just while `DisableMe` runs, so that an override can ask
// `IsSnuffed`.
void TriggerBixel::Snuff() {
    StopAllRoutines();
    SetEnabled(false);
    snuffed = true;
    DisableMe();
    snuffed = false;
}

void TriggerBixel::AddToPool() {
    // Emptying `myPool` as it is read lets a copy go back once for each take, even if `DisableMe`
    // runs twice. A copy stacked twice could be handed out for two shots at once.
    if (const auto pool = std::exchange(myPool, nullptr)) pool->Add(this);
    if (disposable) object.DestroyAfter(afterglow);
}

void TriggerBixel::SetPartsActive(bool active) const {
    for (const auto& collider : toDisable) collider->SetEnabled(active);
    for (const auto& part : objToDisable) part->SetActive(active);
}

void TriggerBixel::Arm(int teamId, int attackerId, bool owned) {
    // The collider goes off and on again, so that a swing also meets what already stands inside
    // it.
    Disarm();
    Initialize(teamId, attackerId, owned);
    ClearHits();
    SetEnabled(true);
    object.Get<Collider>()->SetEnabled(true);
}

void TriggerBixel::Disarm() {
    mine = false;
    SetEnabled(false);
    object.Get<Collider>()->SetEnabled(false);
}

TriggerBixel& TriggerBixel::Launch(const Template& projectile, int teamId, int attackerId, bool owned, Vec3 position,
                                   Quat rotation) {
    TriggerBixel& copy = *projectile.Create(position, rotation).Get<TriggerBixel>();
    copy.LaunchOnce(teamId, attackerId, owned);
    return copy;
}

void TriggerBixel::LaunchOnce(int teamId, int attackerId, bool owned) {
    // Both flags are set before `EnableMe`, since the projectile is live from then on and its end
    // reads `disposable`.
    disposable = launched = true;
    Initialize(teamId, attackerId, owned);
    EnableMe();
}

Ref<Health> TriggerBixel::GetHealth(const SceneObject& from) { return from.GetInParents<Health>(); }

void TriggerBixel::OnTriggerEnter(Collider& other) {
    if (!IsEnabled() || objsHit.Contains(other.object)) return;
    const auto target = GetHealth(other.object);
    // A target with several colliders is hurt once: the first touch lists the target's own object,
    // and a touch by another of its colliders finds it there and is spared.
    const bool spared = target && (!objsHit.AddOnce(target->object) || target->team == team);
    // This has to follow the line above. If the collider sits on the target's own object, listing
    // it first would make a first hit look like a repeat.
    objsHit.AddOnce(other.object);
    if (spared) return;
    if (target && mine) Report(*target, DamageTo(other, damage), object.Position(), object.Forward(), attackerViewId);
    Triggered(other);
}

// Keeps no hit list, so each call by the owning machine can hurt the target again.
void TriggerBixel::DamageChecker(int team, Collider& other, int attackId, bool mine, int damage, Vec3 hitPos) {
    const auto target = mine ? GetHealth(other.object) : nullptr;
    if (target && target->team != team) Report(*target, DamageTo(other, damage), hitPos, hitPos, attackId);
}

} // namespace tolvenar
