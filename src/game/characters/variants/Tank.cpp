/*
 * Uses a shield both as a block and as a thrown hook. AttackOne winds up, the owner sends
 * ShootShield, and ShieldThrow then follows the shield out and either pulls the Tank to it or
 * brings it back. SetShieldHit and SetBixelHit record what it struck on the way. `myShield` is set
 * only while a throw is out, and whatever stops ShieldThrow early must call EndThrow in its place.
 */
#include "game/characters/variants/Tank.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "game/Layers.h"
#include "game/bots/playable/AIBixel.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/characters/variants/TankShields.h"
#include "game/items/Item.h"
#include "game/match/input/Controls.h"
#include "game/match/input/MouseLook.h"

namespace tolvenar {
namespace {

constexpr float raisedScale = 2, raiseTime = 0.2f;
constexpr float windupTime = 0.55f, hookPause = 0.25f;
constexpr float grappleSpeed = 10; // times the walking speed
constexpr float arrivalDistance = 2, longestGrapple = 1;
/// How long another machine waits for the owner to say that the grapple is over; an honest word comes within a second.
constexpr float longestWaitForArrival = longestGrapple + 4; // seconds

} // namespace

void Tank::DeclareCalls(Calls<Tank>& calls) {
    calls.Inherit<Bixel>();
    calls.Add("ShootShield", &Tank::ShootShield, From::Owner);
    calls.Add("CancelShield", &Tank::CancelShield, From::Owner);
    calls.Add("SetShieldHit", &Tank::SetShieldHit, From::Owner);
    calls.Add("SetBixelHit", &Tank::SetBixelHit, From::Owner);
    calls.Add("StopGrappling", &Tank::StopGrappling, From::Owner);
}

void Tank::EndAbilities() {
    windup.Stop();
    throwing.Stop();
    // Has to come after the stops: it clears `casting`, which a windup sets, and puts away a
    // shield that ShieldThrow no longer will.
    EndThrow();
    CancelShield();
}

void Tank::ConnectedPlayerLoaded(Player joiner) {
    Bixel::ConnectedPlayerLoaded(joiner);
    if (shieldCol->IsEnabled()) netView->Call("ShiftMove", joiner, Vec3::zero);
}

void Tank::OnDestroy() {
    Bixel::OnDestroy();
    // A thrown shield has no parent and would outlive him, and his catch would stay hooked.
    if (bixelHit) bixelHit->Unhooked();
    if (myShield) myShield->object.Destroy();
}

// Input

bool Tank::CanBasic() const { return !shieldCol->IsEnabled() && !windup && !myShield; }

bool Tank::TryRight() {
    if (CanBasic() && Bixel::TryRight()) return true;
    // Letting go of the block is handled here, in frames where no throw or other right-hand action
    // has begun.
    if (!myInput->shiftUP || !shielding || inVehicle) return false;
    netView->Call("CancelShield", To::All);
    return true;
}

bool Tank::TryPickUp() {
    if (myInput->pickUp && !casting && shielding) netView->Call("CancelShield", To::All);
    return Bixel::TryPickUp();
}

void Tank::UseRight() {
    netView->Call("AttackOne", To::All, CameraForward());
    // Only for an item. A throw gets its cooldown in ShieldThrow, once it is known whether it
    // caught someone.
    if (heldItem) SetCooldown(ATTONE);
}

// The club and the block

void Tank::AttackZero(Vec3) {
    anim->SetTrigger("SwordSwingRight");
    swooshSound->Play();
    Start(Strike(clubTrigger, 0.2f, 0.5f));
}

void Tank::ShiftMove(Vec3) {
    if (IsOutOfAction()) return;
    lookForward = shielding = true;
    anim->SetBool("LeftHandUp", true);
    shieldCol->SetEnabled(true);
    shieldHand.Stop();
    shieldHand = Start(ScaleShieldHand(raisedScale));
}

void Tank::CancelShield() {
    // The collider tells whether the block is up. `shielding` stays true until the arm is down, so
    // testing that would let a second call restart the lowering.
    if (!shieldCol->IsEnabled()) return;
    lookForward = false;
    shieldCol->SetEnabled(false);
    shieldHand.Stop();
    shieldHand = Start(ShieldUnblock());
}

Routine Tank::ScaleShieldHand(float scale) {
    // Starting from the present scale lets a block dropped early turn back without a jump: a hand
    // at 1.5 shrinks from there to 1.
    const float start = bodyParts.leftHand->LocalScale().x;
    co_await Over(raiseTime, [&](float t) { bodyParts.leftHand->SetLocalScale(Lerp(start, scale, t)); });
}

Routine Tank::ShieldUnblock() {
    co_await ScaleShieldHand(1);
    shielding = false;
    anim->SetBool("LeftHandUp", false);
}

// The throw

void Tank::AttackOne(Vec3) {
    windup.Stop();
    windup = Start(ShieldWindup());
}

Routine Tank::ShieldWindup() {
    casting = lookForward = true;
    anim->SetTrigger("ShieldThrow");
    co_await Seconds(windupTime);
    lookForward = false;
    // `casting` stays set, so that nothing else starts between the windup and the throw. EndThrow
    // clears it.
    if (!IsMine()) co_return;
    const Vec3 target = isBot && bot->currentEnemy ? bot->currentEnemy->object.Position() : GetHitPoint();
    netView->Call("ShootShield", To::All, Direction(bodyParts.leftHand->Position(), target));
}

void Tank::ShootShield(Vec3 dir) {
    // The old throw is cleared away and the block dropped even if he is out of action; only the
    // new throw is refused then.
    throwing.Stop();
    EndThrow();
    CancelShield();
    if (!IsOutOfAction()) throwing = Start(ShieldThrow(dir.Normalized()));
}

SceneObject& Tank::Hook() const { return myShield->object; }

Routine Tank::ShieldThrow(Vec3 dir) {
    rb->SetFlatVelocity({});
    shieldThrow->Play();
    chainDrag->Play();
    casting = disabled = true;
    shield->SetActive(false);
    myShield = skinShields[skinId];
    // The same shield is used again for each throw with this skin, so the last throw's results
    // must go before it flies.
    myShield->hitObject = myShield->hitBixel = false;
    myShield->object.SetParent(nullptr);
    myShield->object.MoveTo(bodyParts.leftHand->Position(), Quat::LookRotation(dir) * Quat::Euler(-70, 0, 0));
    myShield->object.SetActive(true);
    ActivateTrigger(*myShield);

    co_await myShield->Thrown(dir);
    myShield->object.Get<Collider>()->SetEnabled(false);
    // Set after the flight because a catch halves it: 6 seconds become 3.
    if (IsMine()) SetCooldown(ATTONE, cooldownTimes[ATTONE] * (myShield->hitBixel ? 0.5f : 1));
    // A struck object comes first: if the shield has also caught a bixel, he is still pulled to
    // the object.
    if (myShield->hitObject) {
        hitThingSound->Play();
        co_await Grapple();
    } else {
        if (myShield->hitBixel) {
            hitPersonSound->Play();
            co_await Seconds(hookPause);
        }
        co_await myShield->Return();
    }
    EndThrow();
}

void Tank::SetShieldHit(Vec3 position) {
    // The throw may have ended before this call arrives, and then there is no shield to place.
    if (!myShield) return;
    myShield->hitObject = grappling = true;
    myShield->mine = false;
    myShield->object.SetPosition(position);
}

void Tank::SetBixelHit(int viewId) {
    // The first bixel caught is kept, and later ones are ignored until the next throw.
    if (!myShield || myShield->hitBixel) return;
    myShield->hitBixel = true;
    myShield->mine = false;
    bixelHit = NetworkView::Find<Bixel>(viewId);
}

Routine Tank::Grapple() {
    // The owner moves him. A bot may get a new one on the way. An owner that never said that it was over would leave
    // the Tank, and whoever his shield caught, hanging here for good.
    if (!IsMine()) {
        const float since = Time::Now();
        co_await Until([this, since] { return !grappling || IsMine() || Time::Now() - since > longestWaitForArrival; });
        // A machine that became the owner during the wait carries on below and does the pulling.
        // The others stop here, after 5 seconds at the latest.
        if (!IsMine()) grappling = false;
    }
    if (!grappling) co_return;
    SetSelfMoving(false);
    mouseL->stopCharacterRot = false;
    for (float time = 0; time < longestGrapple && !climbing && !hooked; time += Time::Delta()) {
        const Vec3 goal = myShield->object.Position();
        // Measured to a point 2 units short of the shield. From 7 units away 5 are left, and a
        // walking speed of 5 gives a step of 50 * 0.02 = 1 in a frame of 0.02 seconds. The smaller
        // of the two is taken, so he does not overshoot.
        const float left = Distance(object.Position(), goal) - arrivalDistance;
        if (left < 0.1f) break;
        const Vec3 next =
            MoveTowards(object.Position(), goal, std::min(left, rbMove->speed * grappleSpeed * Time::Delta()));
        // A shield in the floor must not drag his feet through it.
        const float legs = rbMove->groundDistance;
        const auto floor = Physics::Raycast(next, Vec3::down, legs, layers::ground, Triggers::Ignore);
        object.SetPosition(floor ? floor.point + Vec3::up * legs : next);
        // The floor may hold him above or below the shield, so the full distance might never
        // close. The flat distance decides instead.
        if (floor && (goal - next).Flat().Length() < arrivalDistance) break;
        co_await NextFrame();
    }
    netView->Call("StopGrappling", To::All);
    // Climbing or a hook has taken over his movement, so he is neither released to move himself
    // nor given the closing hop.
    if (climbing || hooked) co_return;
    SetSelfMoving(true);
    rb->SetVelocity({});
    rb->AddImpulse(Vec3::up * rbMove->jumpHeight);
}

void Tank::EndThrow() {
    // Done even without a shield out, since a windup sets `casting` before there is one.
    casting = grappling = false;
    if (!myShield) return;
    // The field is emptied before Unhooked runs, so the victim is let go once even if EndThrow is
    // called again.
    if (const auto victim = std::exchange(bixelHit, nullptr)) {
        if (IsMine()) victim->netView->Call("Unhooked", To::Others);
        victim->Unhooked();
    }
    chainDrag->Stop();
    DeactivateTrigger(*myShield);
    myShield->object.SetActive(false);
    // Clearing `myShield` also makes the next call return early, so the pull animation is not
    // triggered twice.
    std::exchange(myShield, nullptr)->object.SetParent(object);
    shield->SetActive(true);
    anim->SetTrigger("ShieldPull");
    disabled = false;
}

} // namespace tolvenar
