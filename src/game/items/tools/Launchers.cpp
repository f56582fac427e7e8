/*
 * Takes hold of a Bixel, moves it through a timed sequence and throws it out. Equip() starts
 * Launch(), which calls Drop() itself before the throw, so the body is released by then. The final
 * push is left to the taker's owner.
 */
#include "game/items/tools/Launchers.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/characters/bixel/Bixel.h"
#include "game/characters/movement/RigidbodyMovement.h"

namespace tolvenar {
namespace {

constexpr float hopTime = 0.25f, lowerTime = 1, toastTime = 1; // seconds
constexpr float springRest = 0.5f;

} // namespace

void BixelLauncher::Equip(int id) {
    Item::Equip(id);
    if (myBixel->IsLocalHuman()) myBixel->HoldBody(true);
    sequence = Start(Launch());
}

void BixelLauncher::Drop() {
    // A drop from elsewhere must also end the sequence, which would go on using the holder.
    sequence.Stop();
    if (myBixel->IsLocalHuman() && !myBixel->IsOutOfAction()) myBixel->HoldBody(false);
    Item::Drop();
    rb->SetKinematic(true);
}

void Toaster::OnCreate() {
    BixelLauncher::OnCreate();
    leverStart = lever->LocalPosition();
}

void Toaster::Lower(float depth) const {
    myBixel->object.MoveTo(Lerp(toastStart->Position(), toastEnd->Position(), depth), toastStart->Rotation());
    lever->SetLocalPosition(Lerp(leverStart, leverEnd->LocalPosition(), depth));
}

// Takes 2.5 seconds in all: 0.25 in, 1 down, 1 toasting and 0.25 up.
Routine Toaster::Launch() {
    const Ref<Bixel> taker = myBixel;
    SceneObject& body = taker->object;
    sound->Play();
    co_await Over(hopTime, [&](float t) {
        // Starts from the body's current place at each step, so it closes in faster than evenly: 8
        // units away, steps at 0.5 and 0.75 leave 4 and then 1.
        body.MoveTo(Lerp(body.Position(), toastStart->Position(), t), Lerp(body.Rotation(), toastStart->Rotation(), t));
    });
    co_await Over(lowerTime, [this](float t) { Lower(t); });
    co_await Over(toastTime, [this](float) { Lower(1); });
    co_await Over(hopTime, [this](float t) { Lower(1 - t); });

    // Stops this very routine, so nothing below may wait again; `taker` stands in for the holder
    // let go here.
    Drop();
    pop->Play();
    taker->Toasted();
    object.Get<BuffZone>()->InstantiateEffect(*taker);
    if (!taker->IsMine()) co_return;
    taker->rbMove->grounded = true; // the toaster is no ground to its walker
    taker->JumpMove();
}

void Toaster::Drop() {
    if (!myBixel->beingEaten) Lower(0); // out of the way of its body, which is solid again
    lever->SetLocalPosition(leverStart);
    BixelLauncher::Drop();
}

void BixelSpring::SetPosition() {
    myBixel->object.SetParent(bixelPos);
    myBixel->object.SetPosition(bixelPos->Position());
}

Routine BixelSpring::Launch() {
    const Ref<Bixel> taker = myBixel;
    sound->Play();
    anim->SetTrigger(animTrigger);
    co_await Seconds(animationTime);
    spring->Play();
    Drop();
    if (taker->IsMine()) taker->rb->AddImpulse(shootDir->Forward() * force);
}

void BixelSpring::Drop() {
    // Something else may have become its parent meanwhile, and that tie must stay.
    if (myBixel->object.Parent() == bixelPos) myBixel->object.SetParent(nullptr);
    BixelLauncher::Drop();
    mainCol->SetEnabled(false);
    SetLuring(false);
    After(springRest, [this] {
        // Stays off if somebody holds the spring by then.
        mainCol->SetEnabled(!myBixel);
        SetLuring(!myBixel);
    });
}

} // namespace tolvenar
