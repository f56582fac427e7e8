/*
 * Turns hits, arrivals, pick-ups and deaths into completed tutorial steps or challenge objectives.
 * Targets and places report through Goal::Reach when they are touched, and at most once. The other
 * steps watch a partner or an item frame by frame, usually one that they brought on in OnStart,
 * and report through CompleteStepIf to the tutorial alone. PresentObjective also hands its Santa
 * to the step that follows.
 */
#include "game/match/solo/Objectives.h"

#include "engine/physics/Collider.h"
#include "game/Layers.h"
#include "game/bots/playable/AISanta.h"
#include "game/characters/variants/Choccy.h"
#include "game/match/GameManager.h"
#include "game/match/Match.h"
#include "game/match/network/NetworkSpawner.h"
#include "game/match/solo/Tutorial.h"
#include "game/santa/Santa.h"
#include "game/santa/kit/Gift.h"

namespace tolvenar {
namespace {

constexpr float cheerTime = 3; // seconds
/// The hunted Bixel roams this far round its step, in the open, and not off behind the houses or into the woods.
constexpr float huntRange = 16;

// Keeps no record of having reported, unlike Goal::Reach. A step that ran on after its first
// success would complete the following ones too, so this relies on the tutorial switching a
// finished step off.
void CompleteStepIf(bool done) {
    if (done) Tutorial::instance->CompleteObjective();
}

/// Leaving the match takes every character at once, while the steps of the glade play on for a few frames more:
/// a partner that is gone is not a step done.
template <class T>
void CompleteStepIfStill(const Ref<T>& partner, const std::function<bool(T&)>& done) {
    if (partner) CompleteStepIf(done(*partner));
}

template <class Side>
Side& MakeSparringPartner(Side& character) {
    character.SetTutorial();
    character.MakeBot(1, 0);
    return character;
}

Bixel& SpawnPartnerAt(const SceneObject& step) {
    GameManager::instance->gameMode = GameManager::SANTAVSAI;
    // A new body each time: one from the pool would keep what an earlier step did to it.
    NetworkSpawner::instance->ClearPools();
    return MakeSparringPartner(NetworkSpawner::instance->NetworkSpawnBixelBot(0, step.Position()));
}

} // namespace

void Goal::Reach(const SceneObject& where) {
    // The flag is set before anything is reported, so a second hit or entry ends here.
    if (std::exchange(reached, true)) return;
    // The cheer is an object of its own, so it outlasts a target that is destroyed right after
    // this call.
    if (cheer) cheer.Create(where.Position()).DestroyAfter(cheerTime);
    if (Tutorial::instance)
        Tutorial::instance->CompleteObjective();
    else
        Match::Get().CompleteChallengeObjective();
}

void ChallengeObjective::LoseHealth(int, Vec3, Vec3, int) {
    if (!Network::IsOffline()) return;
    // Comes before Destroy, as Reach still reads the object's position.
    Reach(object);
    object.Destroy();
}

void RedTarget::DeclareCalls(Calls<RedTarget>& calls) {
    calls.Inherit<Health>();
    calls.Add("Effect", &RedTarget::Effect, From::Owner);
}

void ProjectileTriggerObjective::LoseHealth(int, Vec3, Vec3, int) {
    Log::Info("harrrr");
    Reach(object);
}

void TriggerObjective::OnTriggerEnter(Collider& other) {
    const bool isCharacter = other.object.tag == StaticStrings::Bixel || other.object.tag == "Santa";
    // Something on the projectile layer does not count as arriving, even if it carries a
    // character's tag.
    if (!isCharacter || other.object.GetLayer() == layers::Projectile) return;
    Reach(object);
    if (destroy) object.Destroy();
}

void ChoccyBlastTriggerObjective::OnTriggerEnter(Collider& other) {
    if (other.object.name == Choccy::burstName && other.object.GetLayer() == layers::Projectile) Reach(object);
}

void PickUpObjective::OnStart() {
    toPick = toSpawn.Create(object.Position(), object.Rotation()).Get<Item>();
    AllocateViewIds(toPick->object, ViewHolder::LocalPlayer);
}

// An item counts as picked up once its main collider is off, so it has to exist until then.
void PickUpObjective::OnFrame() { CompleteStepIf(!toPick->mainCol->IsEnabled()); }

void SantaSpawnObjective::OnStart() {
    GameManager& game = *GameManager::instance;
    game.gameMode = GameManager::BIXELVSAI;
    mySanta = MakeSparringPartner(NetworkSpawner::instance->NetworkSpawnSanta(0, game.santaTutorialSpawn));
    AISanta& driver = *mySanta->object.Get<AISanta>();
    driver.extraAttacks.clear();
    driver.Start(driver.SetDifficulty(AISanta::TUTORIAL));
}

void SantaSpawnObjective::OnFrame() {
    CompleteStepIfStill<Santa>(mySanta, [](Santa& santa) { return santa.dead; });
}

void BixelSpawnObjective::OnStart() {
    myBixel = SpawnPartnerAt(object);
    AIPlayableCharacter& driver = *myBixel->object.Get<AIPlayableCharacter>();
    driver.home = object.Position();
    driver.wanderRange = huntRange;
    driver.searchRadius = huntRange / 4;
}

void BixelSpawnObjective::OnFrame() {
    CompleteStepIfStill<Bixel>(myBixel, [](Bixel& bixel) { return bixel.dead; });
}

void EatBixelObjective::OnStart() {
    myBixel = SpawnPartnerAt(object);
    myBixel->object.SetRotation(object.Rotation());
    myBixel->SetMaxHealth(bixelHealth);
    myBixel->object.Get<AIPlayableCharacter>()->Stop();
}

// A Bixel that no longer exists completes this step, where CompleteStepIfStill would go on
// waiting.
void EatBixelObjective::OnFrame() { CompleteStepIf(!myBixel || myBixel->dead); }

void PresentObjective::OnStart() {
    // Network::Create is given only the name, so the template is registered first.
    Network::RegisterTemplate(toSpawn);
    toPick = Network::Create(toSpawn.Name(), object.Position(), object.Rotation()).Get<Gift>();
}

void PresentObjective::OnFrame() {
    if (!toPick) return;
    // Handed over before the step completes, since completing it brings on the next step, which
    // watches this Santa. It stays null until the gift is taken.
    p->mySanta = toPick->santa;
    CompleteStepIf(static_cast<bool>(p->mySanta));
}

void PresentDeliveredObjective::OnFrame() {
    CompleteStepIfStill<Santa>(mySanta, [](Santa& santa) { return !santa.holdingSomething; });
}

} // namespace tolvenar
