/*
 * Books hits, healing and bonus health, and keeps the buffs that grant the bonus. LoseHealth
 * spends the bonus first, then health, and there only the owner sends the death. myEffects holds
 * at most one effect for each kind of buff: ReceiveBuff fills it, LoseBuff and EndBuffs empty it,
 * and SendBuffs with SyncBuff carry its remaining time to a joining player.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "game/bots/playable/AIBixel.h"
#include "game/characters/bixel/Bixel.h"
#include "game/items/Effect.h"
#include "game/match/MenuManager.h"
#include "game/world/zones/ShieldZones.h"

namespace tolvenar {
namespace {

/// The bonus health that a buff gives.
int BonusOf(BuffZone::Buff kind) {
    switch (kind) {
    case BuffZone::Buff::water: return 25;
    case BuffZone::Buff::ice: return 5;
    // Zero makes ReceiveBuff and LoseBuff leave the bonus alone, so a fire buff does not wipe out
    // one from water.
    default: return 0;
    }
}

} // namespace

void Bixel::LoseHealth(int amount, Vec3, Vec3, int attacker) {
    if (amount > 0 && extraHealth >= 0) { // even a bonus of 0 takes a whole hit
        // A bonus of 5 hit for 20 falls to -15 and health loses nothing; the next hit, finding it
        // below 0, goes to health.
        extraHealth -= amount;
        ShowBonusBar();
        return;
    }
    // Healing comes as a negative amount: -20 on a health of 90 with a maximum of 100 gives 100,
    // not 110.
    health = amount < 0 ? std::min(health - amount, maxHealth) : health - amount;
    if (!dead) ShowHit(amount, attacker);
    playerHealth->SetFill(HealthFraction());
    ShowHealthOnHud();
    if (IsMine() && health <= 0 && !dead) netView->Call("Die", To::All, attacker);
}

void Bixel::ShowHit(int amount, int attacker) {
    if (amount > 0) anim->SetTrigger("Hit");
    const auto source = NetworkView::Find<Character>(attacker);
    if (!source) return;
    if (isBot) bot->PossiblySwitchTarget(source);
    // A hit of nothing on one already at no health is this machine ending what a lost owner left undone, not a blow.
    const bool blow = amount != 0 || health > 0;
    if (blow && source->IsLocalHuman() && !IsLocalHuman())
        ShowDamageNumber(amount, object.Position(), amount < 0 ? Color::green : Color::red);
    else if (amount < 0 && source->netView->Owner() == netView->Owner())
        ShowDamageNumber(-amount, object.Position(), Color::green);
}

void Bixel::SyncMe(int value) {
    health = value;
    healthSynced = true;
    if (health > 0)
        RefreshBars();
    else
        ShowOverheadBar(false);
}

void Bixel::SetExtraHealth(int bonus, int start) {
    extraHealth = bonus;
    extraStartHealth = start;
    ShowBonusBar();
}

void Bixel::ShowBonusBar() const {
    if (!IsLocalHuman()) return;
    Image& bar = *MenuManager::instance->myBonusHealth;
    bar.SetEnabled(extraHealth > 0);
    bar.SetFill(InverseLerp(0, static_cast<float>(extraStartHealth), static_cast<float>(extraHealth)));
}

void Bixel::ReceiveBuff(BuffZone::Buff kind, Ref<Effect> effect) {
    if (effect) {
        if (HasBuff(kind) && myEffects[kind] && myEffects[kind] != effect) myEffects[kind]->Deactivate();
        myEffects[kind] = effect;
        effect->Activate();
    } else {
        // Without a new effect the one held is renewed, so the kind must be in the map already, or
        // at() throws.
        myEffects.at(kind)->Reactivate();
    }
    if (const int bonus = BonusOf(kind)) SetExtraHealth(bonus, bonus);
    if (kind == BuffZone::Buff::fire) canBeEaten = false;
}

void Bixel::LoseBuff(BuffZone::Buff kind) {
    if (const int bonus = BonusOf(kind)) SetExtraHealth(noBonus, bonus);
    if (kind == BuffZone::Buff::fire) canBeEaten = true;
    myEffects.erase(kind);
}

void Bixel::SendBuffs(Player joiner) const {
    if (const auto flames = object.GetInChildren<FireShield>(); flames && onFire) flames->SendTo(joiner);
    for (const auto& [kind, effect] : myEffects) {
        if (!effect) continue;
        // The zone goes first, since SyncBuff drops a kind the joiner does not hold yet.
        if (effect->myZone) effect->myZone->SendTo(joiner, *this);
        netView->Call("SyncBuff", joiner, static_cast<int>(kind), effect->TimeLeft(), extraHealth);
    }
}

void Bixel::SyncBuff(int kind, float secondsLeft, int bonus) {
    if (!IsSane(bonus)) return Network::RefuseCall();
    const auto held = myEffects.find(static_cast<BuffZone::Buff>(kind));
    if (held == myEffects.end() || !held->second) return;
    held->second->SetTimeLeft(secondsLeft);
    // Capped at the start value known here, so 40 sent against a start of 25 becomes 25.
    extraHealth = std::min(bonus, extraStartHealth);
}

void Bixel::EndBuffs() {
    // The map is emptied before the loop, so a LoseBuff set off by Deactivate cannot erase from
    // what is being walked.
    for (const auto& [kind, effect] : std::exchange(myEffects, {}))
        if (effect) effect->Deactivate();
}

void Bixel::DestroyFireShield() {
    onFire = false;
    canBeEaten = true;
}

} // namespace tolvenar
