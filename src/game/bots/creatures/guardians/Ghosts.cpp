#include "game/bots/creatures/guardians/Ghosts.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/characters/bixel/Bixel.h"
#include "game/match/Match.h"
#include "game/match/modes/Map.h"
#include "game/match/network/NetworkSpawner.h"
#include "game/world/secrets/ShipAnimation.h"

namespace tolvenar {
namespace {

constexpr float fadeTime = 0.5f, lingerTime = 5;
constexpr float launchPeriod = 5;

} // namespace

void GhostBixel::DeclareCalls(Calls<GhostBixel>& calls) {
    calls.Inherit<AIBot>();
    calls.Add("SetDead", &GhostBixel::SetDead, From::Owner);
    calls.Add("SetSworded", &GhostBixel::SetSworded, From::Anyone);
}

void GhostBixel::OnCreate() {
    AIBot::OnCreate();
    if (isTheMainGhost) SetTeam(noTeam);
}

void GhostBixel::Die() {
    SetDead();
    AIBot::Die();
}

void GhostBixel::SetDead() {
    if (std::exchange(dead, true)) return;
    fading = Start(Fade());
    SetSolid(false);
    DisableAgent();
    // On every machine, so that a later master goes on using the same crew.
    if (WasSpawned()) NetworkSpawner::instance->AddToAIBotPool(netView, aiSpawnId);
}

void GhostBixel::EnableMe() {
    NetworkSpawner::instance->RemoveFromBotPool(netView);
    fading.Stop();
    anim->SetLayerWeight(fadeLayer, 0);
    for (const auto& trigger : basicAttack.damageToActivate) DeactivateTrigger(*trigger);
    SetSolid(true);
    AIBot::EnableMe();
}

void GhostBixel::SetSolid(bool solid) {
    SetEnabled(solid);
    ui->SetActive(solid);
    for (const auto& collider : cols) collider->SetEnabled(solid);
}

Routine GhostBixel::Fade() {
    co_await Over(fadeTime, [this](float t) { anim->SetLayerWeight(fadeLayer, t); });
    co_await WaitDestroy(lingerTime);
}

void GhostBixel::SetSworded(int strikersTeam) {
    if (!shipwreck || !CouldBeStruckBy(Network::Sender(), strikersTeam)) return Network::RefuseCall();
    if (std::exchange(sworded, true)) return;
    // A joiner who has not been told of the striker yet turns the strike down, and may have been told of the ghost
    // alive before its owner heard of it, so the owner says it again.
    if (IsMine() && !Network::Sender().IsLocal()) netView->Call("SetSworded", To::Others, strikersTeam);
    PlayDeath();
    SetDead();
    shipwreck->Activate(strikersTeam);
}

bool GhostBixel::CouldBeStruckBy(const Player& sender, int strikersTeam) const {
    // Whoever plays the ghost tells a joiner what happened; anyone else names the team of a Bixel that it plays.
    if (netView->Controller() == sender) return true;
    return std::ranges::any_of(World::FindAll<Bixel>(), [&](const Ref<Bixel>& striker) {
        return striker->team == strikersTeam && striker->netView && striker->netView->Controller() == sender;
    });
}

void GhostBixel::ConnectedPlayerLoaded(Player joiner) {
    // The wreck answers for a captain that is gone, but it may have answered before this one fell. And one of the crew
    // that fell after the spawner had brought the joiner the parked ones is parked too: the joiner must have it before
    // it is sent out again.
    if (dead) {
        SendSpawnCall(joiner);
        return netView->Call("SetDead", joiner);
    }
    if (!isTheMainGhost) return AIBot::ConnectedPlayerLoaded(joiner);
    Health::ConnectedPlayerLoaded(joiner);
    TellOfEnemy(joiner);
}

void GhostShipBot::OnCreate() {
    AIBot::OnCreate();
    Start(LaunchGhosts());
}

Routine GhostShipBot::LaunchGhosts() {
    while (!dead) {
        co_await Seconds(launchPeriod);
        if (IsMine() && Match::Get().IsPlaying()) SpawnBixel();
    }
}

List<Ref<GhostBixel>> GhostShipBot::SpawnedGhostBixels() {
    List<Ref<GhostBixel>> crew;
    for (const auto& view : Network::Views())
        if (const auto ghost = view->object.Get<GhostBixel>(); ghost && ghost->WasSpawned() && !ghost->dead)
            crew.Add(ghost);
    return crew;
}

void GhostShipBot::SpawnBixel() const {
    if (SpawnedGhostBixels().Count() >= maxGhosts) return;
    const Vec3 spot = Match::Get().GetMap()->GetRandomSpawn();
    NetworkSpawner::instance->NetworkSpawnAIBot(ghostId, spot).netView->Call("SetTeam", To::All, team);
}

void GhostShipBot::NewWanderPoint() {
    if (wanderPoints.empty()) return AIBot::NewWanderPoint();
    curWanderPoint = (curWanderPoint + 1) % wanderPoints.Count();
    WanderTo(wanderPoints[curWanderPoint]->Position());
}

} // namespace tolvenar
