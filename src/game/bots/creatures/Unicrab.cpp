/*
 * Walks a fixed round of points if it has them, and is switched off rather than removed at death.
 * SetDead is separate from Die, so that a joiner gets the dead state without the death effect.
 */
#include "game/bots/creatures/Unicrab.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace tolvenar {

void Unicrab::DeclareCalls(Calls<Unicrab>& calls) {
    calls.Inherit<AIBot>();
    calls.Add("SetDead", &Unicrab::SetDead, From::Owner);
}

void Unicrab::OnCreate() {
    AIBot::OnCreate();
    anim->SetBool("walk", true);
    SetTeam(noTeam);
}

void Unicrab::NewWanderPoint() {
    if (wanderPoints.empty()) return AIBot::NewWanderPoint();
    // Wraps round: with 3 points, index 2 leads back to 0. The check above keeps the divisor from
    // being 0.
    curWanderPoint = (curWanderPoint + 1) % wanderPoints.Count();
    WanderTo(wanderPoints[curWanderPoint]->Position());
}

void Unicrab::Die() {
    PlayDeath();
    SetDead();
}

void Unicrab::SetDead() {
    // Repeated calls end here, so the death animation is not triggered again.
    if (std::exchange(dead, true)) return;
    anim->SetTrigger("die");
    SetEnabled(false);
    DisableAgent();
    ui->SetActive(false);
    for (const auto& collider : cols) collider->SetEnabled(false);
}

void Unicrab::SetHorned() {
    horned = true;
    SetDead();
    craboli->SetEnabled(false);
}

void Unicrab::ConnectedPlayerLoaded(Player joiner) {
    if (dead)
        netView->Call("SetDead", joiner);
    else
        Health::ConnectedPlayerLoaded(joiner); // or it would die on the others while it lives on there
}

} // namespace tolvenar
