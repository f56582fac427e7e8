/*
 * Makes items into keys that are used up on touching their secret. While carried, a key's collider
 * is a trigger, and its touches reach `OnTriggerEnter`; the machine that decides asks the key's
 * `Unlock` whether this is its secret, and if so calls for the key's destruction on all machines.
 * The keys differ in how they are held, in the component they look for and in what they pass on to
 * it.
 */
#include "game/world/secrets/Keys.h"

#include "engine/animation/Animator.h"
#include "game/Layers.h"
#include "game/characters/bixel/Bixel.h"
#include "game/match/sync/TransformSync.h"
#include "game/world/secrets/Collections.h"
#include "game/world/secrets/Dens.h"
#include "game/world/secrets/NarwhalShrine.h"
#include "game/world/secrets/Treasures.h"
#include "game/world/secrets/UnicornGate.h"

namespace tolvenar {
namespace {

constexpr float overhead = 1.5f;
constexpr Vec3 candleGrip = Vec3{-0.055f, 0.12f, -0.016f} / 33, candleAngles{10, -20, -90};

/// Hands a key in, if `touched` has a `Receiver`.
template <class Receiver>
bool Deliver(SceneObject& touched, auto... arguments) {
    // True says that the receiver was there, not that it took the delivery: a key brought to an
    // open den is used up all the same.
    const Ref<Receiver> receiver = touched.Get<Receiver>();
    if (receiver) receiver->Deliver(arguments...);
    return static_cast<bool>(receiver);
}

} // namespace

void KeyItem::Equip(int id) {
    Item::Equip(id);
    SetCarried(true);
    mainCol->SetEnabled(true);
}

void KeyItem::Drop() {
    SetCarried(false);
    Item::Drop();
}

void KeyItem::SetCarried(bool carried) const {
    object.SetLayer(carried ? layers::PickUpTrigger : layers::LooseItem);
    mainCol->SetTrigger(carried);
}

void KeyItem::SetPosition() { HoldAt(*myBixel->bodyParts.rightHand); }

void KeyItem::HoldOverhead(SceneObject& anchor) {
    HoldAt(anchor);
    // Set after `HoldAt`, so that this position wins: 1.5 above the bearer, whatever the anchor.
    object.SetPosition(myBixel->object.Position() + Vec3::up * overhead);
}

bool KeyItem::Decides() const { return myBixel->IsMine(); }

void KeyItem::OnTriggerEnter(Collider& other) {
    // The order matters: the later tests may read `myBixel`, and `Unlock` itself delivers, so it
    // must run on the deciding machine alone.
    if (myBixel && Decides() && Unlock(other.object)) netView->Call("Destroy", To::All);
}

void SwungKey::Slice() { myBixel->anim->SetTrigger("SwordSwingRight"); }

void MouseCheese::SetPosition() { HoldOverhead(*myBixel->rightHandItemPos); }

bool MouseCheese::Unlock(SceneObject& touched) { return Deliver<MouseHole>(touched, myBixel->team); }

void GumDrop::SetPosition() { HoldOverhead(*myBixel->rightHandItemPos); }

bool GumDrop::Unlock(SceneObject& touched) { return Deliver<GingerbreadHouse>(touched, id, myBixel->team); }

void SnowmanPart::SetPosition() { HoldOverhead(myBixel->object); }

bool SnowmanPart::Unlock(SceneObject& touched) { return Deliver<SnowMan>(touched, partID, myBixel->team); }

void CandlePart::SetPosition() { HoldAt(*myBixel->bodyParts.rightHand, candleGrip, candleAngles); }

bool CandlePart::Unlock(SceneObject& touched) { return Deliver<CandleStick>(touched, partID, myBixel->team); }

bool FishKey::Unlock(SceneObject& touched) { return Deliver<EskimoDoor>(touched, myBixel->team); }

bool ChestKey::Unlock(SceneObject& touched) { return Deliver<OpenChest>(touched); }

bool UnicrabHorn::Unlock(SceneObject& touched) {
    const auto detector = touched.Get<UnicrabHornDetector>();
    if (detector) detector->SpawnUnicrabItem();
    return static_cast<bool>(detector);
}

bool UnicornKey::Unlock(SceneObject& touched) {
    // The shrine is tried when there is no gate, so one touch cannot deliver to both.
    return Deliver<UnicornGate>(touched) || Deliver<NarwhalShrine>(touched);
}

void UnicornKey::Equip(int id) {
    KeyItem::Equip(id);
    SetFlying(false);
}

void UnicornKey::Drop() {
    KeyItem::Drop();
    SetFlying(true);
}

void UnicornKey::DisableMe() {
    SetFlying(false);
    KeyItem::DisableMe();
}

// In the hand `SetPosition` places the key, so these three are switched on together when it is
// dropped and off when it is taken.
void UnicornKey::SetFlying(bool flying) const {
    t->SetEnabled(flying);
    vis->SetEnabled(flying);
    anim->SetEnabled(flying);
}

} // namespace tolvenar
