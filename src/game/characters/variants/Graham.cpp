/*
 * Handles two hammers and a ground slam. A hammer is either in `hammers` with `myGraham` set, or
 * out in the world with `myGraham` empty; `initialHammers` keeps both throughout, and its index
 * names a hammer over the network. PickUpHammer and LetGo move a hammer between the two states and
 * then match his pace to the load. The slam is one routine that EndAbilities can cut short.
 */
#include "game/characters/variants/Graham.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/characters/variants/MarshHammer.h"
#include "game/match/input/Controls.h"

namespace tolvenar {
namespace {

constexpr float paceByHammers[] = {1.6f, 1.3f, 1};
constexpr float hangTime = 0.3f, longestFall = 1;

} // namespace

void Graham::DeclareCalls(Calls<Graham>& calls) {
    calls.Inherit<DoubleJumper>();
    calls.Add("ThrowBixelAfterAnim", &Graham::ThrowBixelAfterAnim, From::Owner);
    calls.Add("SyncHammer", &Graham::SyncHammer, From::Owner);
}

void Graham::OnCreate() {
    DoubleJumper::OnCreate();
    initialHammers = hammers;
    // The poses are read from the first two hammers, so both must be in hand here, the right one
    // first.
    initialRightHand = hammers[0]->object.LocalPose();
    initialLeftHand = hammers[1]->object.LocalPose();
}

void Graham::OnDestroy() {
    DoubleJumper::OnDestroy();
    // A thrown hammer has no parent and would outlive him, so they are destroyed one by one from
    // the full list.
    for (const auto& hammer : initialHammers)
        if (hammer) hammer->object.Destroy();
}

void Graham::EnableMe(bool asBot, int teamId, Vec3 position) {
    for (const auto& hammer : initialHammers)
        if (hammer && !hammer->myGraham) PickUpHammer(*hammer);
    DoubleJumper::EnableMe(asBot, teamId, position);
}

void Graham::OnFrame() {
    DoubleJumper::OnFrame();
    if (!heldItem) RotateItem();
}

void Graham::ShowDoubleJump() { anim->SetTrigger("DoubleJump"); }

// Input

void Graham::ReadInput() {
    lookForward = myInput->attackRight;
    DoubleJumper::ReadInput();
}

// Just the press counts, so holding the button doesn't throw the second hammer after the first.
bool Graham::TryRight() { return myInput->attackRightDown && DoubleJumper::TryRight(); }

void Graham::UseLeft() {
    if (!hammers.empty()) DoubleJumper::UseLeft();
}

void Graham::UseRight() {
    if (!hammers.empty() || heldItem) DoubleJumper::UseRight();
}

void Graham::UseShift() {
    SetCooldown(SHIFT, untilFreed); // it starts to run down when he lands
    netView->Call("ShiftMove", To::All, Vec3::zero);
}

// Hammers

void Graham::AttackZero(Vec3) {
    anim->SetTrigger(StaticStrings::AttackRight);
    swingSound->Play();
    Start(Strike(hammerTrigger, 0.2f, 0.5f));
}

void Graham::AttackOne(Vec3 dir) {
    if (hammers.empty()) return Log::Info("exiting");
    Log::Info("throwing bixel");
    Start(ThrowBixel(dir));
}

Routine Graham::ThrowBixel(Vec3 target) {
    throwSound->Play();
    anim->SetTrigger(hammers.Count() == 1 ? "SwordSwingRight" : StaticStrings::AttackLeft);
    co_await WindUpAndThrow(target);
}

void Graham::ThrowBixelAfterAnim(Vec3 dir) {
    // The last in the list goes first: with two hammers that is the left one, which leaves the
    // right.
    if (!hammers.empty()) LetGo(*hammers.back(), projectilePos->Position(), dir);
}

void Graham::LetGo(MarshHammer& hammer, Vec3 from, Vec3 dir) {
    hammers.Remove(hammer);
    hammer.mesh->SetEnabled(true);
    hammer.Initialize(team, ViewId(), IsMine());
    hammer.object.SetParent(nullptr);
    hammer.object.MoveTo(from, Quat::LookRotation(dir));
    hammer.EnableMe();
    MatchPaceToLoad();
}

void Graham::ConnectedPlayerLoaded(Player joiner) {
    DoubleJumper::ConnectedPlayerLoaded(joiner);
    for (int index = 0; index < initialHammers.Count(); ++index) {
        const MarshHammer& hammer = *initialHammers[index];
        if (!hammer.myGraham) netView->Call("SyncHammer", joiner, index, hammer.object.Position());
    }
}

void Graham::SyncHammer(int index, Vec3 position) {
    if (!initialHammers.HasIndex(index)) return Network::RefuseCall();
    MarshHammer& hammer = *initialHammers[index];
    if (!hammer.myGraham) return;
    LetGo(hammer, position, Vec3::forward);
    hammer.Lie();
    // The one that is left belongs in the right hand.
    if (!hammers.empty()) PickUpHammer(*hammers.Pop());
}

void Graham::PickUpHammer(MarshHammer& pickUp) {
    hammers.Add(pickUp);
    pickUp.myGraham = this;
    pickUp.DisableMe();
    // He may get a hammer back while his hands are hidden, so it takes on the state last given to
    // ShowHammers.
    pickUp.mesh->SetEnabled(handsFree);
    const bool second = hammers.Count() == 2;
    pickUp.object.SetParent(second ? bodyParts.leftHand : bodyParts.rightHand);
    pickUp.object.SetLocalPose(second ? initialLeftHand : initialRightHand);
    MatchPaceToLoad();
}

void Graham::MatchPaceToLoad() {
    // Only the ratio to the old pace is applied, which keeps other changes to the speed intact: 10
    // with two hammers becomes 13 with one and 16 with none.
    const float old = std::exchange(pace, paceByHammers[hammers.Count()]);
    rbMove->speed *= pace / old;
    rbMove->jumpHeight *= pace / old;
}

void Graham::ChangeStateOnInteract(bool state) {
    DoubleJumper::ChangeStateOnInteract(state);
    ShowHammers(state);
}

void Graham::ChangeStateOnInteractVehicle(bool state) {
    DoubleJumper::ChangeStateOnInteractVehicle(state);
    ShowHammers(state);
}

void Graham::ShowHammers(bool shown) {
    handsFree = shown;
    for (const auto& hammer : hammers) hammer->mesh->SetEnabled(shown);
}

// The slam

void Graham::ShiftMove(Vec3) {
    slamming.Stop();
    slamming = Start(GroundSlam());
}

Routine Graham::GroundSlam() {
    casting = falling = true;
    slam = false;
    anim->ResetTrigger("ExitShiftMove");
    anim->SetTrigger("ShiftMove");
    // He hangs for 0.3 seconds with his height frozen; then the freeze moves to the sideways axes
    // and he drops straight down.
    rb->SetConstraints(Freeze::Rotation | Freeze::PositionY);
    co_await Seconds(hangTime);

    rb->SetConstraints(Freeze::Rotation | Freeze::PositionX | Freeze::PositionZ);
    rb->SetConstantForce(Vec3::down * (2 * gravity));
    float nukeTimer = 0;
    // A collision ends the drop, and so does a full second without one, so he can't stay locked in
    // the fall.
    for (; !slam && nukeTimer < longestFall; nukeTimer += Time::Delta()) co_await NextFrame();
    EndFall();

    // By default a fall of half a second gives a scale of 3, halfway from 1 to 5.
    nuke->object.SetLocalScale(Lerp(minNuke, maxNuke, nukeTimer / maxNukeTime));
    nuke->Play();
    nukeSound->Play();
    ActivateTrigger(*nukeTrigger);
    co_await Seconds(nukeTime);
    DeactivateTrigger(*nukeTrigger);
    casting = false;
}

void Graham::EndFall() {
    // Both the routine and EndAbilities come here; the flag makes sure that one slam is ended
    // once, with one cooldown.
    if (!std::exchange(falling, false)) return;
    anim->SetTrigger("ExitShiftMove");
    rb->SetConstraints(Freeze::Rotation);
    rb->SetConstantForce({});
    rb->SetVelocity({});
    SetCooldown(SHIFT);
}

void Graham::EndAbilities() {
    // Stopping the routine skips its remaining steps, so they are made up for here; otherwise the
    // blast's trigger and `casting` could stay on.
    slamming.Stop();
    EndFall();
    DeactivateTrigger(*nukeTrigger);
    casting = false;
}

} // namespace tolvenar
