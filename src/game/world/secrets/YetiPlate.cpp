#include "game/world/secrets/YetiPlate.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "game/bots/creatures/guardians/Yeti.h"
#include "game/match/sync/TransformSync.h"

namespace tolvenar {
namespace {

constexpr float bowTime = 5.3f; // seconds from the plate until the seal is gone
// After a knock, in which the seal lets the ball go: it reaches for the ball in every step while the ball is within
// reach, so that one that comes to rest there is caught too, and a ball knocked off its nose would be caught again
// at once.
constexpr float flightTime = 0.7f; // seconds
constexpr float groundDrag = 25, slowest = 0.1f;
constexpr float walkingSpeed = 1;

} // namespace

// The seal

void Seal::DeclareCalls(Calls<Seal>& calls) { calls.Add("Destroy", &Seal::DestroyMe, From::Owner); }

void Seal::OnFrame() {
    const bool chasing = netView->IsMine() && !ball->object.Parent();
    agent->SetEnabled(chasing);
    if (chasing) agent->SetDestination(ball->object.Position());
    const Vec3 before = std::exchange(lastPosition, object.Position());
    const bool walking = Distance(before, lastPosition) > walkingSpeed * Time::Delta();
    anim->SetBool("walk", walking);
    anim->SetBool("idle", !walking);
}

void Seal::OnTriggerStay(Collider& other) {
    if (used || !netView->IsMine()) return;
    if (&other.object == &ball->object && ball->CanBeCaught()) ball->netView->Call("ChildToSeal", To::All);
    if (const auto plate = other.object.Get<YetiPlate>()) {
        plate->netView->Call("AbominableSnowman", To::All, team, Network::LocalPlayer());
        netView->Call("Destroy", To::All);
    }
}

Routine Seal::DestroyMe() {
    if (std::exchange(used, true)) co_return;
    SetEnabled(false);
    agent->SetEnabled(false);
    object.Get<Collider>()->SetEnabled(false);
    ball->Release();
    anim->SetTrigger("bow");
    co_await Seconds(bowTime);
    object.Destroy();
}

// The ball

void SealBall::DeclareCalls(Calls<SealBall>& calls) {
    calls.Inherit<Health>();
    calls.Add("ChildToSeal", &SealBall::ChildToSeal, From::Anyone);
    calls.Add("Effect", &SealBall::Effect, From::Owner);
}

void SealBall::OnCreate() {
    Health::OnCreate();
    rb = object.Get<RigidBody>();
}

void SealBall::OnPhysicsStep() {
    rb->SetKinematic(!IsMine() || object.Parent());
    const Vec3 rolling = rb->Velocity().Flat();
    if (rolling.Length() > slowest) rb->AddForce(rolling * (-groundDrag * Time::Delta()));
}

void SealBall::LoseHealth(int, Vec3 position, Vec3, int attacker) {
    const auto hitter = NetworkView::Find<Health>(attacker);
    if (hitter && hitter->IsMine()) {
        netView->TakeOver();
        if (mySeal && !mySeal->used) mySeal->netView->TakeOver();
    }
    Effect(object.Position() - position, hitter ? hitter->team : mySeal ? mySeal->team : noTeam);
}

void SealBall::Effect(Vec3 dir, int side) {
    if (mySeal) mySeal->team = side;
    Release();
    flight.Stop();
    flight = After(flightTime, [] {});
    if (IsMine()) rb->AddImpulse(dir * amount); // the further from the middle, the harder
}

void SealBall::Release() {
    object.SetParent(nullptr);
    object.Get<TransformSync>()->SetEnabled(true);
    rb->SetKinematic(!IsMine());
}

void SealBall::ChildToSeal() {
    if (!mySeal || mySeal->used) return;
    rb->SetKinematic(true);
    object.Get<TransformSync>()->SetEnabled(false);
    object.SetParent(sealPos);
    object.MoveTo(*sealPos);
    mySeal->anim->SetTrigger("catch");
}

void SealBall::ConnectedPlayerLoaded(Player joiner) {
    if (mySeal) netView->Call("Effect", joiner, Vec3::zero, mySeal->team);
    if (object.Parent()) netView->Call("ChildToSeal", joiner);
}

// The plate

void YetiPlate::DeclareCalls(Calls<YetiPlate>& calls) {
    calls.Inherit<NetworkSpawn>();
    calls.Add("AbominableSnowman", &YetiPlate::Spawn, From::Anyone);
    calls.Add("Activate", &YetiPlate::Activate, From::Owner);
    calls.Add("Disable", &YetiPlate::Disable, From::Owner);
}

Routine YetiPlate::Spawn(int team, Player player) {
    if (!SentBy(player) || std::exchange(solved, true)) co_return;
    Reward(player, "Yeti");
    flourish->SetActive(true);
    co_await NextFrame();
    AsMaster([yeti = abominableSnowman, team] {
        if (yeti->IsActivated()) return;
        yeti->netView->Call("Activate", To::All);
        yeti->netView->Call("SetTeam", To::All, team);
    });
}

void YetiPlate::Activate() {
    solved = true;
    if (!abominableSnowman->IsActivated()) abominableSnowman->InstActivate(); // or it is breaking out already
    if (!seal) return;
    seal->ball->Release();
    seal->object.Destroy();
}

void YetiPlate::Disable() {
    Activate();
    abominableSnowman->dead = true;
    abominableSnowman->object.SetActive(false);
}

void YetiPlate::ConnectedPlayerLoaded(Player joiner) {
    const Yeti& yeti = *abominableSnowman;
    if (yeti.dead) return netView->Call("Disable", joiner);
    if (!yeti.IsActivated()) return;
    // One still in the ice breaks out there too. Freed at once, it would count hits there that nothing here does.
    if (!yeti.IsTargetable()) yeti.netView->Call("Activate", joiner);
    netView->Call("Activate", joiner);
    yeti.netView->Call("SetTeam", joiner, yeti.team);
    yeti.netView->Call("SyncMe", joiner, yeti.health);
}

} // namespace tolvenar
