/*
 * Turns a caught Bixel into hunger points, health and ultimate charge. EatBixel and SuckBixel both
 * seize the victim first, then Devour starts its scream and the Santa's chewing, and Eat pays out
 * when the chewing ends.
 */
#include "engine/audio/AudioSource.h"
#include "engine/platform/Preferences.h"
#include "game/characters/bixel/Bixel.h"
#include "game/match/MenuManager.h"
#include "game/santa/Santa.h"

namespace tolvenar {
namespace {

constexpr float suckTime = 1; // seconds
constexpr float hungerPerBixel = 10;
constexpr float ultimatePerBixel = 25; // percent of the bar

} // namespace

void Santa::EatBixel(int id) {
    const auto bixel = Seize(id);
    if (!bixel) return;
    Devour(*bixel, screamTime, chewTime);
    bixel->LookAtSanta(ViewId());
    TakeInHand(bixel->object, gripPosition);
}

void Santa::SuckBixel(int id) {
    const auto bixel = Seize(id);
    if (!bixel) return;
    Devour(*bixel, suckTime, suckTime);
    bixel->Start(bixel->LerpToSanta(this));
}

Ref<Bixel> Santa::Seize(int id) {
    // The owner has judged the catch; a buff that began or ended a moment apart here must not undo it.
    const auto bixel = NetworkView::Find<Bixel>(id);
    if (dead || !bixel || (IsMine() ? !bixel->IsEdible() : bixel->IsOutOfAction())) return {};
    bixel->BeCaught();
    // Bixels that are gone, free again or finished are dropped, so that OnOwnerLeft frees just
    // those still held.
    catches.RemoveIf([](const Ref<Bixel>& old) { return !old || !old->beingEaten || old->disableDead; });
    catches.AddOnce(bixel);
    return bixel;
}

void Santa::Devour(Bixel& bixel, float scream, float chew) {
    // Both timers start together and do not add up: with 1.25 each, the death and the swallowing
    // fall at about the same moment.
    Start(bixel.AnimateMouthScream(scream, ViewId()));
    Start(Eat(chew));
}

Routine Santa::Eat(float time) {
    co_await Seconds(time);
    if (IsLocalHuman() && !Network::IsOffline()) {
        Preferences::AddInt("BixelsEaten");
        Preferences::Save();
    }
    chomp->Play();
    ChangeHunger(hungerPerBixel);
    Heal(healthPerBixel);
    // At 25 percent each, four Bixels fill an empty bar.
    if (IsLocalHuman() && !ultimateCall.empty()) MenuManager::instance->ChangeUltimateBar(ultimatePerBixel);
}

void Santa::ChangeHunger(float amount) { hungerLevel = Clamp(hungerLevel + amount, 0, maxHunger); }

void Santa::Heal(int amount) {
    // The Santa may have died while it chewed, and the meal must not raise its health then.
    if (dead || amount == 0) return;
    health = std::min(health + amount, maxHealth);
    ShowBars();
}

} // namespace tolvenar
