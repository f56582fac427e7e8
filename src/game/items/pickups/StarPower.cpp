#include "game/items/pickups/StarPower.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/characters/bixel/Bixel.h"
#include "game/items/Effect.h"
#include "game/items/sources/Tree.h"

namespace tolvenar {
namespace {

constexpr float windUp = 0.35f;     // seconds
constexpr Vec3 overarm{0, 1.5f, 0}; // or a star aimed at a Bixel would graze the ground first

} // namespace

void StarPower::DeclareCalls(Calls<StarPower>& calls) {
    calls.Inherit<Item>();
    calls.Add("SetTree", &StarPower::SetTree, From::Owner);
    calls.Add("Star", &StarPower::Star, From::Owner);
}

void StarPower::SetTree(int viewId) { myTree = NetworkView::Find<Tree>(viewId); }

void StarPower::Equip(int id) {
    Item::Equip(id);
    if (myTree) myTree->TurnOff();
    power = effect.CreateUnder(myBixel->GetInnerBody()).Get<Effect>();
    power->myBixel = myBixel;
    power->zoneType = BuffZone::Buff::star;
    myBixel->ReceiveBuff(power->zoneType, power);
}

void StarPower::TakeFromHolder() {
    // Only a race for it, or a keeper who turns him away, takes it from its holder: it goes on as it was before he took
    // it, unspent, and its power is his no more. A drop would spend it.
    HandOver();
    if (power) power->Deactivate();
    if (myTree) myTree->TurnOn();
    Item::Drop();
}

void StarPower::SetPosition() { HoldAt(myBixel->object); }

void StarPower::OnFrame() {
    if (!myBixel || !myBixel->IsMine()) return;
    timer += Time::Delta();
    if (CanDrop()) myBixel->Interact();
}

void StarPower::UseItem(Vec3) {
    const bool left = std::exchange(leftIsNext, !leftIsNext);
    myBixel->anim->SetTrigger(left ? "StarLeft" : "StarRight");
    if (!myBixel->IsMine()) return;
    After(windUp, [this, left] {
        if (!myBixel) return;
        const Vec3 hand = (left ? myBixel->bodyParts.leftHand : myBixel->bodyParts.rightHand)->Position() + overarm;
        netView->Call("Star", To::All, hand, Quat::LookRotation(myBixel->GetHitPoint() - hand));
    });
}

void StarPower::Star(Vec3 pos, Quat rot) {
    if (!myBixel) return;
    sound->Play();
    myBixel->GetPooledObject(starPool, pos, rot);
}

void StarPower::Drop() {
    Item::Drop();
    Destroy();
}

} // namespace tolvenar
