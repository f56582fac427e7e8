/*
 * Throws a blade from each hand and brings it back in an arc, to be caught or lost. After Throw, a
 * hit or a time limit on the thrower's machine leads to TurnBack, which calls SpinBack on all
 * machines; Return then flies the blade to the marked spot, and Caught or DestroySpinner ends the
 * flight. The thrower's machine decides, through `mine`, and the others play out its calls. While
 * `flying` is set the blade has its trigger, and the flag stays up on the way back too.
 */
#include "game/items/weapons/Spinner.h"

#include "engine/audio/AudioSource.h"
#include "game/characters/bixel/Bixel.h"
#include "game/items/triggers/TriggerBixel.h"

namespace tolvenar {
namespace {

constexpr float spinSpeed = 720;  // degrees a second
constexpr float longestThrow = 2; // seconds, after which a blade that has met nothing turns back
constexpr float returnTime = 2;   // seconds
constexpr float returnLead = 5;   // ahead of a moving thrower
constexpr float rightPeak = 5, leftPeak = 10;
constexpr float effectLife = 2;

void SitOn(SceneObject& blade, SceneObject& seat) {
    blade.SetParentKeepingLocal(seat);
    blade.SetLocalPose({});
}

} // namespace

void SpinnerTrigger::OnTriggerEnter(Collider& other) {
    if (!mine) return;
    // On its way out a blade passes through the thrower and his team, while scenery and other
    // teams turn it back. On its way back the thrower's touch alone counts.
    const auto bixel = other.object.Get<Bixel>();
    if (inDamage) {
        if (!bixel || bixel->team != mySpinner->team) TurnBack();
    } else if (bixel == mySpinner->myBixel) {
        mySpinner->netView->Call("Caught", To::All, right);
    }
}

void SpinnerTrigger::TurnBack() {
    inDamage = false;
    const Bixel& thrower = *mySpinner->myBixel;
    // Half the scaled height below the thrower's position: a height of 2 at scale 1.5 gives 1.5.
    const Vec3 feet =
        thrower.object.Position() + Vec3::down * (thrower.mainCol->Height() * thrower.object.Scale().y / 2);
    // The lead is the same 5 units at a walk or a run, as the velocity gives the direction alone.
    mySpinner->netView->Call("SpinBack", To::All, feet + thrower.rb->Velocity().Flat().Normalized() * returnLead,
                             right);
}

void Spinner::DeclareCalls(Calls<Spinner>& calls) {
    calls.Inherit<Item>();
    calls.Add("SpinBack", &Spinner::SpinBack, From::Owner);
    calls.Add("Caught", &Spinner::Caught, From::Owner);
    // From the master too, in a joiner's replay, when the joiner took the spinner over before the replay came.
    calls.Add("DestroySpinner", &Spinner::DestroySpinner, From::OwnerOrMaster);
}

void Spinner::OnCreate() {
    Item::OnCreate();
    // The parents are noted now, while the blades still rest on the item; PutInHand changes them
    // later.
    Side(true) = {rightS, rightS->object.Parent()};
    Side(false) = {leftS, leftS->object.Parent()};
}

void Spinner::SetPosition() {
    HoldAt(myBixel->object);
    for (const bool right : {true, false})
        if (Side(right).InHand()) PutInHand(right);
}

void Spinner::PutInHand(bool right) {
    const Ref<SceneObject> hand = right ? myBixel->rightHandItemPos : myBixel->leftHandItemPos;
    SitOn(Side(right).trigger->object, *hand);
    (right ? rSpot : lSpot) = hand;
}

void Spinner::OnFrame() {
    if (!myBixel) return;
    for (const Blade& blade : blades)
        if (blade.trigger) blade.trigger->object.Rotate(Vec3::right * (spinSpeed * Time::Delta()));
    if (blades[0].InHand() || blades[1].InHand())
        spinSound->PlayUnlessPlaying();
    else
        spinSound->Stop();
}

void Spinner::UseItem(Vec3 dir) {
    // The right blade comes first in the array, so it is thrown first; with neither in hand, the
    // use does nothing.
    const auto ready = std::ranges::find_if(blades, &Blade::InHand);
    if (ready != std::end(blades)) Throw(*ready, dir.Normalized());
}

void Spinner::Throw(Blade& blade, Vec3 dir) {
    SpinnerTrigger& trigger = *blade.trigger;
    (trigger.right ? rSpot : lSpot) = nullptr;
    sound->Play();
    blade.flying = true;
    trigger.object.SetParent(nullptr);
    const auto body = trigger.object.Get<RigidBody>();
    // A kinematic body does not respond to an impulse, so this goes before the push.
    body->SetKinematic(false);
    body->AddImpulse(dir * force);
    ArmForHolder(*trigger.object.Get<TriggerBixel>());
    trigger.inDamage = true;
    trigger.mine = myBixel->IsMine();
    // The callback holds a plain reference to the trigger, so EndFlight must stop the timer before
    // the blade is destroyed.
    if (trigger.mine) blade.flight = After(longestThrow, [&trigger] { trigger.TurnBack(); });
}

void Spinner::SpinBack(Vec3 pos, bool isRight) {
    Blade& blade = Side(isRight);
    if (!blade.flying) return;
    EndFlight(blade);
    blade.trigger->object.Get<Collider>()->SetEnabled(true); // afresh, in case it touches the thrower already
    blade.marker = catchCircle.Create(pos);
    blade.flight = Start(Return(pos, isRight));
}

Routine Spinner::Return(Vec3 pos, bool isRight) {
    const Ref<SceneObject> blade = Side(isRight).trigger->object;
    const Vec3 from = blade->Position();
    const float peak = std::max(from.y, pos.y) + (isRight ? rightPeak : leftPeak);
    // A right blade that turns at height 3 for a spot at 0 peaks at 8: it is at 5.5 after a
    // quarter of the time and at 4 after three quarters.
    co_await Over(returnTime, [&](float t) {
        const float height = t < 0.5f ? Lerp(from.y, peak, 2 * t) : Lerp(peak, pos.y, 2 * t - 1);
        blade->SetPosition(Lerp(from, pos, t).WithY(height));
    });
    // Coming this far means that the blade was not caught here, as Caught stops the routine
    // through EndFlight.
    if (!myBixel->IsMine()) co_return;
    netView->Call("DestroySpinner", To::All, isRight);
    if (!Side(!isRight).trigger) netView->Call("Destroy", To::All);
}

void Spinner::EndFlight(Blade& blade) {
    blade.flight.Stop();
    if (const auto marker = std::exchange(blade.marker, nullptr)) marker->Destroy();
    blade.trigger->object.Get<RigidBody>()->SetKinematic(true);
    blade.trigger->object.Get<TriggerBixel>()->Disarm();
}

void Spinner::Caught(bool right) {
    Blade& blade = Side(right);
    // A second call, or one for a blade already lost, finds the flag down and does nothing.
    if (!std::exchange(blade.flying, false)) return;
    // EndFlight destroys the marker, so its position is used first.
    if (blade.marker) catchEffect.Create(blade.marker->Position()).DestroyAfter(effectLife);
    EndFlight(blade);
    blade.trigger->mine = false;
    PutInHand(right);
}

void Spinner::HandOver() {
    // A blade in flight may have been thrown here alone, so it would be lost here alone: the new holder gets it back.
    for (const bool right : {true, false}) {
        Blade& blade = Side(right);
        if (!blade.trigger || !std::exchange(blade.flying, false)) continue;
        EndFlight(blade);
        blade.trigger->mine = false;
    }
    Item::HandOver();
}

void Spinner::DestroySpinner(bool right) {
    Blade& blade = Side(right);
    if (!blade.trigger) return;
    // A joiner's replay: the holder took the spinner over before it came, and threw a blade that was lost already. The
    // others saw him throw the other one, which he has in hand: it comes back to his hand there too.
    if (blade.flying && blade.trigger->mine && WasOvertaken() && Side(!right).InHand())
        netView->Call("Caught", To::Others, !right);
    EndFlight(blade);
    // EndFlight leaves `flying` as it was, so a blade lost while in hand, as in a joiner's replay,
    // goes without the effect.
    if (blade.flying) breakEffect.Create(blade.trigger->object.Position()).DestroyAfter(effectLife);
    blade.trigger->mine = false;
    blade.trigger->object.Destroy();
    blade = {};
    (right ? rSpot : lSpot) = nullptr;
}

void Spinner::Drop() {
    spinSound->Stop();
    for (const bool right : {true, false}) {
        if (Side(right).InHand())
            SitOn(Side(right).trigger->object, *Side(right).home);
        else
            DestroySpinner(right);
    }
    Item::Drop();
    if (!blades[0].trigger && !blades[1].trigger) Destroy();
}

// A blade in flight is not reported, so it counts as in hand on the joiner's machine.
void Spinner::SendState(Player joiner) const {
    for (const bool right : {true, false})
        if (!blades[right ? 0 : 1].trigger) netView->Call("DestroySpinner", joiner, right);
}

} // namespace tolvenar
