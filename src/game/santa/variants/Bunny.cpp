/*
 * Gives the Bunny his shots, a jump with a landing lock, and eggs that hatch into chickens. A
 * throw runs from ThrowEgg through the Shift call to FlyEgg and Hatch on every machine, and then
 * the owner alone sends ActivateChicken. Chickens are named by their index in myChickens, so that
 * list needs the same order everywhere. There is a single egg, reused for each throw.
 */
#include "game/santa/variants/Bunny.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/bots/creatures/ChickenAI.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/match/input/Controls.h"
#include "game/match/network/ViewIdLists.h"

namespace tolvenar {
namespace {

// In seconds.
constexpr float takeOffTime = 0.25f, landingLock = 0.75f;
constexpr float eggClearTime = 0.15f; // for the egg to get past the Bunny's own body
constexpr float hatchTime = 2;

} // namespace

void Bunny::DeclareCalls(Calls<Bunny>& calls) {
    calls.Inherit<Santa>();
    calls.Add("Shift", &Bunny::Shift, From::Owner);
    calls.Add("ActivateChicken", &Bunny::ActivateChicken, From::Owner);
}

void Bunny::OnCreate() {
    Santa::OnCreate();
    // Detached, so that the egg and its burst do not move along with the Bunny. They no longer go
    // when he does, which is why OnDestroy removes them.
    eggAttack.theEgg->object.SetParent(nullptr);
    eggAttack.particles.gameObject->SetParent(nullptr);
}

void Bunny::OnDestroy() {
    if (eggAttack.theEgg) eggAttack.theEgg->object.Destroy();
    if (eggAttack.particles.gameObject) eggAttack.particles.gameObject->Destroy();
    for (const auto& chicken : myChickens)
        if (chicken) chicken->SetSpawned(); // those that are out must reach later players by themselves now
}

void Bunny::ReadInput() {
    AnimateWalking();
    // Follows the button, not the shots, so it stays set between shots and during a reload.
    anim->SetInt(StaticStrings::SHOOTING, myInput->attackLeft ? 1 : 0);
    TryMoves();
}

bool Bunny::UseLeft() { return FireGun(shootPos->Position()); }

bool Bunny::UseRight() {
    netView->Call("AttackOne", To::All, GetHitPoint() - shootPos->Position());
    return true;
}

bool Bunny::UseShift() { return ThrowEgg(); }

// That fallback returns true without a cooldown: TryMoves stops there, so jump and ultimate are
// not tried in that call, and the slot stays usable.
bool Bunny::TryShift() {
    // With every chicken out there is no egg to throw, but the key still takes the turn.
    return Santa::TryShift() || (myInput->shift && CanUse(SHIFT));
}

bool Bunny::UseJump() {
    // Returning false keeps a press in mid-air from costing the cooldown.
    if (!rbMove->grounded) return false;
    Start(BunnyJump());
    return true;
}

Routine Bunny::BunnyJump() {
    rbMove->Jump();
    anim->SetTrigger(StaticStrings::jump);
    // Gives him time to leave the ground. Without it, grounded could still be true from before the
    // jump and he would land at once.
    co_await Seconds(takeOffTime);
    co_await Until([this] { return rbMove->grounded; });
    if (!IsEnabled()) co_return; // dead, or the match is over
    Log::Info("GROUNDED");
    anim->SetTrigger("Land");
    rb->SetKinematic(true);
    co_await Seconds(landingLock);
    // If he was disabled during the lock, his body is left kinematic.
    if (IsEnabled()) rb->SetKinematic(false);
}

void Bunny::AttackOne(Vec3 dir) {
    carrotShotSound->Play();
    anim->SetTrigger("Shoot");
    GetPooledObject(objectPools[0], shootPos->Position(), Quat::LookRotation(dir));
}

// The first chicken that is inactive or dead: with 0 alive and out and 1 dead, the answer is 1. It
// is -1 when none is free.
int Bunny::GetChickenId() const {
    for (int id = 0; id < myChickens.Count(); ++id)
        if (const auto chicken = myChickens[id]; chicken && (!chicken->object.IsActive() || chicken->dead)) return id;
    return -1;
}

bool Bunny::ThrowEgg() const {
    const int id = GetChickenId();
    if (id >= 0) netView->Call("Shift", To::All, object.Forward(), id);
    return id >= 0;
}

void Bunny::Shift(Vec3 dir, int chickenId) {
    // FlyEgg uses the index unchecked, so a bad one has to be refused here.
    if (!myChickens.HasIndex(chickenId) || !myChickens[chickenId]) return Network::RefuseCall();
    // A second throw takes the egg away from the first, whose chicken then does not hatch.
    eggFlight.Stop();
    eggFlight = Start(FlyEgg(dir, chickenId));
}

Routine Bunny::FlyEgg(Vec3 dir, int chickenId) {
    RigidBody& egg = *eggAttack.theEgg;
    // While in the hand the egg is placed by code each frame, so physics and its collider stay off
    // until the throw.
    egg.SetKinematic(true);
    eggAttack.eggCol->SetEnabled(false);
    eggAttack.eggRenderer->SetMaterial(myChickens[chickenId]->myEgg);
    egg.object.SetActive(true);
    anim->SetTrigger(eggAttack.throwAnim);
    co_await Over(eggAttack.waitTime, [&](float) { egg.object.MoveTo(*eggAttack.eggPosition); });

    egg.SetKinematic(false);
    egg.AddImpulse(dir.Normalized() * eggAttack.throwForce);
    eggThrowStart->Play();
    co_await Seconds(eggClearTime);
    eggAttack.eggCol->SetEnabled(true);
    co_await Seconds(hatchTime);
    Hatch(chickenId);
}

void Bunny::Hatch(int chickenId) {
    const Vec3 spot = eggAttack.theEgg->object.Position();
    eggAttack.theEgg->object.SetActive(false);
    eggAttack.particles.gameObject->SetPosition(spot);
    eggAttack.particles.Play();
    eggThrow->Play();
    const auto chicken = myChickens[chickenId];
    // All machines show the burst, but each simulates its own egg. The owner's spot is the one
    // sent, so the chicken appears in the same place for everyone.
    if (!IsMine() || !chicken) return;
    // The id is allocated at a chicken's first hatching and kept for later ones, since
    // ActivateChicken refuses a different id once one is set.
    const int viewId = chicken->IdWasSet() ? chicken->ViewId() : Network::AllocateViewId();
    netView->Call("ActivateChicken", To::All, chickenId, spot, Quat(), chicken->maxHealth, viewId);
}

void Bunny::ActivateChicken(int id, Vec3 position, Quat rotation, int chickenHealth, int viewId) {
    const auto chicken = myChickens.HasIndex(id) ? myChickens[id] : nullptr;
    // Nobody takes a chicken over, so a new id for one counts only from the id's maker: the owner that hatched it, or
    // the master for a leaver's.
    const bool fits =
        chicken && (chicken->IdWasSet() ? chicken->ViewId() == viewId
                                        : NetworkView::IsFreeId(viewId) && MakesAll(Network::Sender(), {viewId}));
    if (!fits) return Network::RefuseCall();
    if (!chicken->IdWasSet()) chicken->SetViewId(viewId);
    chicken->object.SetParent(nullptr);
    chicken->Activate(team, position, rotation);
    // A chicken that is dead but still active reaches a joiner with no health left, and is put
    // into its dead state here.
    if (chickenHealth <= 0)
        chicken->DieChicken();
    else
        chicken->SyncMe(std::min(chickenHealth, chicken->maxHealth));
}

void Bunny::ConnectedPlayerLoaded(Player joiner) {
    Santa::ConnectedPlayerLoaded(joiner);
    // Uses the same call as a hatching, so the joiner's chicken, which has no id yet, takes on the
    // existing one. A dead Bunny sends none.
    for (int id = 0; id < myChickens.Count() && !dead; ++id)
        if (const auto chicken = myChickens[id]; chicken && chicken->object.IsActive())
            netView->Call("ActivateChicken", joiner, id, chicken->object.Position(), chicken->object.Rotation(),
                          chicken->health, chicken->ViewId());
}

} // namespace tolvenar
