/*
 * Lets a Santa carry gifts and props and drink milk men. ReachForProps creates a grab for the
 * local human, and PickUp, which runs as a network call, parents the thing to the right hand.
 * PutDown undoes that for a placed present, a death or an owner who left. The gift and
 * holdingSomething change together, and while something is held no other pick-up is accepted.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/Layers.h"
#include "game/bots/creatures/MilkMan.h"
#include "game/match/input/Controls.h"
#include "game/santa/Santa.h"
#include "game/santa/kit/Gift.h"
#include "game/santa/kit/Grabs.h"
#include "game/santa/kit/SantaPickup.h"

namespace tolvenar {
namespace {

constexpr Vec3 gripAngles{-205, 30, 0}; // upright in the fist, facing the Santa
constexpr float drinkTime = 2;          // seconds
constexpr float putDownDistance = 8, putDownHeight = 1.7f;

} // namespace

void Santa::ReachForProps() {
    // While a Bixel is detected the right attack belongs to the lock-on, so that press reaches for
    // props only when there is none. The pick-up key works either way.
    const bool reaches = myInput->pickUp || (myInput->attackRightDown && !detectedBixel);
    if (!reaches || casting || holdingSomething) return;
    SantaGrab& grab = *propGrab.CreateUnder(object).Get<SantaGrab>();
    grab.mySanta = this;
    grab.mine = true;
}

void Santa::TakeInHand(SceneObject& thing, Vec3 position) const {
    thing.SetParent(rightHand);
    thing.SetLocalPosition(position);
    thing.SetLocalEuler(gripAngles);
}

void Santa::PickUp(int id) {
    const auto present = NetworkView::Find<Gift>(id);
    const auto prop = NetworkView::Find<SantaPickup>(id);
    if (dead || holdingSomething) return;
    // A gift that is not up for grabs, or a prop that already has a Santa, ends the call before
    // anything here changes.
    if (present && present->IsUpForGrabs())
        present->TakenBy(*this);
    else if (prop && !prop->mySanta)
        prop->PickedUp(*this);
    else
        return;
    gift = NetworkView::Find(id)->object;
    holdingSomething = true;
    // Physics must not move it while it hangs from the hand.
    gift->Get<RigidBody>()->SetKinematic(true);
    TakeInHand(*gift, carryPosition);
    anim->SetTrigger("GrabObject");
    anim->SetBool("HoldingObject", true);
}

void Santa::PlacePresent() {
    const auto present = gift ? gift->Get<Gift>() : nullptr;
    if (!present) return;
    PutDown();
    present->Settle(present->object.Position());
}

void Santa::PutDown() {
    holdingSomething = false;
    anim->SetBool("HoldingObject", false);
    const Ref<SceneObject> thing = std::exchange(gift, nullptr);
    if (!thing) return;

    const Vec3 ahead = object.Forward().Flat().Normalized();
    const auto wall = Physics::Raycast(Feet() + Vec3::up, ahead, putDownDistance + putDownHeight, layers::ground);
    // The spot stays 1.7 short of a wall: one at 5 gives 3.3 ahead. The ray is 9.7 long, so with
    // no wall in that range the full 8 is clear.
    const Vec3 spot = Feet() + Vec3::up + ahead * (wall ? wall.distance - putDownHeight : putDownDistance);
    const auto floor = Physics::Raycast(spot, Vec3::down, Physics::unlimited, layers::ground);
    thing->SetParent(nullptr);
    thing->MoveTo((floor ? floor.point : spot) + Vec3::up * putDownHeight, Quat::LookRotation(-ahead));
    if (const auto present = thing->Get<Gift>()) present->LetGo();
    if (const auto prop = thing->Get<SantaPickup>()) prop->LetGo();
}

void Santa::DrinkMilk(int id) {
    const auto milk = NetworkView::Find<MilkMan>(id);
    if (dead || !milk || milk->dead) return;
    milk->BeCaught();
    TakeInHand(milk->object, gripPosition);
    anim->SetTrigger("Drink");
    After(drinkTime, [this, milk] {
        chomp->Play();
        Start(TakeAwayDrunk(milk));
    });
}

Routine Santa::TakeAwayDrunk(Ref<MilkMan> milk) {
    constexpr float longestWait = 20, lookEvery = 0.25f; // seconds; a lost master is missed well within that
    // This looks up to 80 times, four times a second, and stops early once the milk man is gone. A
    // machine that becomes master meanwhile removes him at its next look.
    for (float waited = 0; milk && waited < longestWait; waited += lookEvery) {
        if (Network::IsMaster()) co_return milk->RemoveEverywhere();
        co_await Seconds(lookEvery);
    }
}

} // namespace tolvenar
