/*
 * Lets a chicken die without being removed, so that Activate can bring the same object back. Die
 * switches off what Activate restores, and DieChicken repeats a death on a joiner's machine.
 */
#include "game/bots/creatures/ChickenAI.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"

namespace tolvenar {

void ChickenAI::DeclareCalls(Calls<ChickenAI>& calls) {
    calls.Inherit<AIBot>();
    calls.Add("DieChicken", &ChickenAI::DieChicken, From::Owner);
}

void ChickenAI::OnCreate() {
    AIBot::OnCreate();
    if (!WasSpawned()) SetTeam(team);
}

void ChickenAI::Activate(int teamId, Vec3 position, Quat rotation) {
    SetTeam(teamId);
    // Tested before EnableMe, which revives the creature.
    if (dead) anim->SetTrigger("live");
    object.MoveTo(position, rotation);
    DisableForAttack(true); // so that the pose stream starts afresh from here
    EnableMe();
    SetSolid(true);
}

void ChickenAI::Die() {
    dead = true;
    anim->SetTrigger("die");
    Log::Info("DEEEEAAAAAD");
    PlayDeath();
    DisableAgent();
    SetSolid(false);
}

void ChickenAI::SetSolid(bool solid) const {
    for (const auto& collider : colliders) collider->SetEnabled(solid);
    // A hidden health bar also keeps the creature from being hurt.
    ui->SetActive(solid);
}

void ChickenAI::DieChicken() {
    SyncMe(0);
    // SyncMe may already have brought the death about, and a second Die would replay its effect.
    if (!dead) Die();
}

void ChickenAI::ConnectedPlayerLoaded(Player joiner) {
    if (myBunny) return; // its Bunny brings it along, dead or alive
    if (dead && !WasSpawned()) netView->Call("DieChicken", joiner);
    AIBot::ConnectedPlayerLoaded(joiner);
}

} // namespace tolvenar
