/*
 * Turns trigger contacts into network calls that make a Santa eat, drink, pick up or hook what was
 * touched. BixelGrab and SantaGrab share Take, which picks the call and reports whether one was
 * sent; only then does the volume close, so useless contacts leave it open. Hook does its own
 * checks and keeps the Bixel that it caught.
 */
#include "game/santa/kit/Grabs.h"

#include "engine/animation/Animator.h"
#include "game/bots/creatures/MilkMan.h"
#include "game/characters/bixel/Bixel.h"
#include "game/santa/kit/Gift.h"
#include "game/santa/kit/SantaPickup.h"
#include "game/santa/variants/Stelf.h"

namespace tolvenar {
namespace {

/// Sends the call that suits what was touched. False when the Santa has no use for it.
bool Take(Santa& santa, SceneObject& touched, bool takesBixels) {
    if (!santa.IsMine() || santa.dead || santa.holdingSomething) return false;
    const auto send = [&](std::string_view call) {
        // The collider may sit on a child, so the view is looked for up the hierarchy.
        santa.netView->Call(call, To::All, touched.GetInParents<NetworkView>()->Id());
        return true;
    };
    if (touched.tag == StaticStrings::Bixel) {
        // A MilkMan has the Bixel tag too, so he is sorted out first, and takesBixels does not
        // hold him back.
        if (touched.Get<MilkMan>()) return send("DrinkMilk");
        const auto bixel = touched.Get<Bixel>();
        if (!takesBixels || !bixel || !bixel->IsEdible() || !santa.CanSee(*bixel)) return false;
        santa.anim->SetTrigger("GrabBixel");
        return send("EatBixel");
    }
    if (const auto gift = touched.GetInParents<Gift>(); gift && touched.tag == StaticStrings::Interact) {
        if (santa.isBot || !gift->IsUpForGrabs()) return false;
        // Drop goes out ahead of PickUp, so that the Bixel's hold ends before the Santa's begins.
        if (gift->myBixel) gift->netView->Call("Drop", To::All);
        return send("PickUp");
    }
    const auto prop = touched.Get<SantaPickup>();
    if (!prop || prop->mySanta) return false;
    // The carrier has to own the prop, because its Activate call is accepted only from the owner.
    prop->netView->TakeOver();
    return send("PickUp");
}

} // namespace

void BixelGrab::OnTriggerEnter(Collider& other) {
    Collider& hand = *mySanta->grabCol;
    if (hand.IsEnabled() && Take(*mySanta, other.object, true)) hand.SetEnabled(false);
}

void SantaGrab::OnTriggerEnter(Collider& other) {
    // Clearing the flag spends the volume, which takes one thing at most in its lifetime.
    if (mine && Take(*mySanta, other.object, takesBixels)) mine = false;
}

void GrabMiss::OnCreate() {
    object.Get<Animator>()->OnEnter("GrabMiss", [santa = object.GetInParents<Santa>()] {
        if (santa) santa->grabCol->SetEnabled(false);
    });
}

void Hook::OnTriggerEnter(Collider& other) {
    const auto bixel = other.object.Get<Bixel>();
    // A Stelf whose player has left takes his hook along only at the end of the frame, after the physics.
    if (!stelf || !stelf->IsMine() || bixelHit || !bixel || !bixel->IsEdible()) return;
    bixelHit = bixel;
    trigger->SetEnabled(false);
    stelf->netView->Call("HookedRPC", To::All, bixel->ViewId());
}

} // namespace tolvenar
