#include "engine/audio/AudioSource.h"
#include "engine/platform/Preferences.h"
#include "game/characters/bixel/Bixel.h"
#include "game/match/MenuManager.h"
#include "game/santa/Santa.h"

namespace tolvenar {
namespace {

constexpr float eatTime = 1.25f, suckTime = 1; // seconds
constexpr float hungerPerBixel = 10, ultimatePerBixel = 25;

// How a caught Bixel lies in the hand.
constexpr Vec3 gripPosition{-0.1295232f, -0.1022417f, -0.06f};
constexpr Vec3 gripAngles{-205, 30, 0};

} // namespace

void Santa::EatBixel(int id) {
    const auto bixel = Seize(id, eatTime);
    if (!bixel) return;
    bixel->LookAtSanta(ViewId());
    bixel->object.SetParent(rightHand);
    bixel->object.SetLocalPosition(gripPosition);
    bixel->object.SetLocalEuler(gripAngles);
}

void Santa::SuckBixel(int id) {
    if (const auto bixel = Seize(id, suckTime)) bixel->Start(bixel->LerpToSanta(this));
}

Ref<Bixel> Santa::Seize(int id, float time) {
    // The owner has judged the catch; a buff that began or ended a moment apart here must not undo it.
    const auto bixel = NetworkView::Find<Bixel>(id);
    if (dead || !bixel || (IsMine() ? !bixel->IsEdible() : bixel->IsOutOfAction())) return {};
    bixel->BeCaught();
    catches.RemoveIf([](const Ref<Bixel>& old) { return !old || !old->beingEaten || old->disableDead; });
    catches.AddOnce(bixel);
    Start(bixel->AnimateMouthScream(time, ViewId()));
    Start(Eat(time));
    return bixel;
}

Routine Santa::Eat(float time) {
    co_await Seconds(time);
    if (IsLocalHuman() && !Network::IsOffline()) {
        Preferences::AddInt("BixelsEaten");
        Preferences::Save();
    }
    chomp->Play();
    ChangeHunger(hungerPerBixel);
    if (IsLocalHuman()) MenuManager::instance->ChangeUltimateBar(ultimatePerBixel);
}

void Santa::ChangeHunger(float amount) { hungerLevel = Clamp(hungerLevel + amount, 0, maxHunger); }

void Santa::Heal(int amount) {
    if (dead) return;
    health = std::min(health + amount, maxHealth);
    ShowBars();
}

} // namespace tolvenar
