#include "game/bots/creatures/AIBot.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "game/characters/Character.h"
#include "game/items/triggers/TriggerBixel.h"
#include "game/match/Match.h"
#include "game/match/network/BixelNetworkManager.h"
#include "game/match/network/NetworkSpawner.h"
#include "game/match/sync/RigidbodyMovementSync.h"

namespace tolvenar {
namespace {

constexpr float footSlack = 0.1f;
constexpr float dieEffectTime = 3;    // seconds
constexpr float enemyArrivalTime = 1; // seconds for a late joiner to hear of the characters too

} // namespace

void AIBot::DeclareCalls(Calls<AIBot>& calls) {
    calls.Inherit<Health>();
    calls.Add("SetSpecificState", &AIBot::SetSpecificState, From::Owner);
    calls.Add("SyncEnemy", &AIBot::SyncEnemy, From::Owner);
    calls.Add("UseAttack", &AIBot::StartAttack, From::Owner);
    calls.Add("Jump", &AIBot::Jump, From::Owner);
    calls.Add("InteractWithFollowing", &AIBot::InteractWithFollowing, From::Owner);
    calls.Add("EnableMe", &AIBot::EnableMe, From::Owner);
    calls.Add("SetTeam", &AIBot::SetTeam, From::OwnerOrMaster);
    calls.Add("Vanish", &AIBot::Vanish, From::OwnerOrMaster);
}

void AIBot::OnCreate() {
    Health::OnCreate();
    agent = object.Get<NavAgent>();
    rb = object.Get<RigidBody>();
    rbSync = object.Get<RigidbodyMovementSync>();
    anim = object.GetInChildren<Animator>(Search::All); // a sleeping creature hides its model
    KeepViews(object);
    if (const auto capsule = object.GetInChildren<CapsuleCollider>())
        groundDistance = (capsule->Height() / 2 + std::abs(capsule->Center().y)) * object.LocalScale().y + footSlack;
}

void AIBot::OnStart() {
    DisableAgent();
    gotInitialized = IsMine();
    if (!gotInitialized) return;
    SetSpecificState(WANDER);
    EnableAgent();
}

void AIBot::OnFrame() {
    if (dead || !IsMine()) return;
    if (!gotInitialized && !interactingWithFollower) { // it has a new owner, or has been woken again
        gotInitialized = true;
        netView->Call("SetSpecificState", To::All, WANDER);
        EnableAgent();
    }
    if (agent->IsEnabled()) Think();
}

void AIBot::SetTeam(int teamId) {
    object.SetActive(true);
    team = teamId;
    woken = true;
    const bool friendly = team != noTeam && team == BixelNetworkManager::GetNetworkTeam();
    myHealth->color = friendly ? Color::green : Color::red;
    DisableAgent();
    gotInitialized = false;
}

void AIBot::EnableMe() {
    dead = false;
    SyncMe(maxHealth);
    SetEnabled(true);
    interactingWithFollower = travelingOffMesh = gotInitialized = false;
    SyncEnemy(noAttacker);
    basicAttack.cooldown = false;
    for (Attack& attack : extraAttacks) attack.cooldown = false;
    if (rbSync) rbSync->SetEnabled(true);
}

void AIBot::LoseHealth(int amount, Vec3 position, Vec3, int attacker) {
    if (dead || !ui->IsActive()) return;
    health -= amount;
    ShowHealth(myHealth, {});
    if (health <= 0) return DieOfHits();
    if (amount > 0 && anim) anim->SetTrigger("Hit");

    const auto source = NetworkView::Find<Character>(attacker);
    if (!source) return;
    if (IsMine()) PossiblySwitchTarget(source);
    if (source->IsMine()) ShowDamageNumber(amount, position); // a bot's hits too, on the master that plays it
}

void AIBot::SyncMe(int value) {
    health = value;
    ShowHealth(myHealth, {});
    if (health <= 0 && !dead) Die();
}

void AIBot::DieOfHits() {
    Die();
    // Every machine counts the hits, and one whose count has drifted, as a joiner's does when a hit crosses its replay,
    // would keep the creature alive.
    if (dead && IsMine()) netView->Call("SyncMe", To::Others, health);
}

void AIBot::Die() {
    dead = true;
    if (partOfChallenge) Match::Get().CompleteChallengeObjective();
    PlayDeath();
    object.SetActive(false);
}

void AIBot::PlayDeath() const {
    if (dieEffect) dieEffect.Create(object.Position()).DestroyAfter(dieEffectTime);
}

Routine AIBot::WaitDestroy(float time) {
    co_await Seconds(time);
    object.SetActive(false);
}

void AIBot::RemoveEverywhere() const {
    // Later players never hear of a spawned creature that is gone, so there is nothing to take back.
    netView->Call("Vanish", wasSpawned ? To::All : To::AllBuffered);
}

void AIBot::Vanish() {
    if (!removable) return Network::RefuseCall();
    object.Destroy();
}

void AIBot::ConnectedPlayerLoaded(Player joiner) {
    if (dead) return;
    SendSpawnCall(joiner);
    if (woken) netView->Call("SetTeam", joiner, team);
    Health::ConnectedPlayerLoaded(joiner);
    TellOfEnemy(joiner);
}

void AIBot::SendSpawnCall(Player joiner) const {
    if (wasSpawned)
        NetworkSpawner::instance->netView->Call("NetworkSpawnAIBotRPC", joiner, aiSpawnId, ViewId(), object.Position());
}

void AIBot::TellOfEnemy(Player joiner) {
    After(enemyArrivalTime, [this, joiner] {
        if (IsMine() && currentEnemy) netView->Call("SyncEnemy", joiner, currentEnemy->ViewId());
    });
}

void BotTrigger::OnTriggerEnter(Collider& other) {
    // The base's rule on purpose: a creature that ignores hits still notices who comes close.
    if (myBot->IsMine()) myBot->AIBot::PossiblySwitchTarget(TriggerBixel::GetHealth(other.object));
}

void MeleeZone::Note(const Collider& other, bool inside) const {
    if (myBot->currentEnemy && TriggerBixel::GetHealth(other.object) == myBot->currentEnemy) myBot->meleeRange = inside;
}

} // namespace tolvenar
