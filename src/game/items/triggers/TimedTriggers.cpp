/*
 * Adds timed ends and side effects to the damage triggers. `Activate` stamps a trigger and then
 * enables it, and enabling it also schedules the `DisableMe` that ends it. The pulling and slowing
 * kinds act through `Triggered`, which the base class calls for touches that it does not spare.
 */
#include "game/items/triggers/TimedTriggers.h"

#include "engine/audio/AudioSource.h"
#include "game/characters/bixel/Bixel.h"

namespace tolvenar {

void BixelBasicTrigger::Activate(int teamId, int attackerId, bool owned) {
    Initialize(teamId, attackerId, owned);
    EnableMe();
}

void BixelBasicTrigger::ActivateAt(Vec3 position, int teamId, int attackerId, bool owned) {
    object.SetParent(nullptr);
    object.MoveTo(position, {});
    Activate(teamId, attackerId, owned);
}

void BixelBasicTrigger::EnableMe() {
    TriggerBixel::EnableMe();
    effect.Play();
    if (sound) sound->Play();
    After(effectTime, [this] { DisableMe(); });
}

void NeutralTrigger::Initialize(int teamId, int attackerId, bool owned) {
    TriggerBixel::Initialize(neutral ? Health::neutralTeam : teamId, attackerId, owned);
}

void PullCenterTrigger::EnableMe() {
    TriggerBixel::EnableMe();
    After(effectTime, [this] { DisableMe(); });
}

void PullCenterTrigger::Triggered(Collider& other) {
    if (const auto bixel = other.object.Get<Bixel>()) bixel->KnockBack(object.Position(), knockTime);
}

void SlowTrigger::Triggered(Collider& other) {
    const auto character = other.object.Root().Get<Character>();
    if (character && character->IsMine()) character->Slow(slowTime, slowPercentage);
}

void AddToPoolTimer::OnEnable() {
    After(effectTime, [this] { myDmg->DisableMe(); });
}

void IncreaseDamageOverTime::OnFrame() {
    timer += Time::Delta();
    if (timer < intervalTime) return;
    // The remainder is dropped, so a long frame still gives a single step. With the defaults, a
    // damage of 1 grows by 1 a step and stays at 10 after nine steps.
    timer = 0;
    if (damage->damage < maxAmount) damage->damage += increaseAmount;
}

} // namespace tolvenar
