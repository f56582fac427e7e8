/*
 * Applies gear that is used up on pick-up, and moves gloves between rack and hands. GoldenGear's
 * Equip notes the wearer, lets the subclass adorn him, then destroys the item. The noted wearer
 * lets SendState tell a joiner, where SyncWearer adorns the same Bixel.
 */
#include "game/items/pickups/WornItems.h"

#include "engine/render/MeshRenderer.h"
#include "game/characters/bixel/Bixel.h"
#include "game/characters/movement/RigidbodyMovement.h"

namespace tolvenar {
namespace {

void Hang(SceneObject& worn, SceneObject& on, Vec3 at = {}) {
    worn.SetParentKeepingLocal(on);
    worn.SetLocalPose({at});
}

} // namespace

void GoldenGear::DeclareCalls(Calls<GoldenGear>& calls) {
    calls.Inherit<Item>();
    calls.Add("SyncWearer", &GoldenGear::SyncWearer, From::Owner);
}

void GoldenGear::Equip(int id) {
    Item::Equip(id);
    wearer = myBixel;
    Adorn(*wearer);
    Destroy();
}

void GoldenGear::SendState(Player joiner) const {
    if (wearer) netView->Call("SyncWearer", joiner, wearer->ViewId());
}

void GoldenGear::SyncWearer(int id) {
    const auto bixel = NetworkView::Find<Bixel>(id);
    // Adorning twice would compound: boots applied again would give 2 * 2 = 4 times the speed.
    if (wearer || !bixel) return;
    // The sender must control the very Bixel that it names as wearer.
    if (bixel->netView->Controller() != Network::Sender()) return Network::RefuseCall();
    wearer = bixel;
    Adorn(*wearer);
}

void GoldenBoots::Adorn(Bixel& taker) {
    taker.rbMove->speed *= 2;
    taker.rbMove->jumpHeight *= 1.5f;
    for (const auto& shoe : taker.shoes) shoe->SetMaterial(gold);
}

// Scales with the wearer: a collider 2 units high puts the hat 0.9 above the body's origin.
void GoldenHat::Adorn(Bixel& taker) { Hang(*hat, *taker.bodyParts.body, Vec3::up * (0.45f * taker.mainCol->Height())); }

void BixelGlove::OnCreate() {
    Item::OnCreate();
    // Noted before the gloves first move to a hand, since Drop needs it to hang both back.
    rack = leftGlove->Parent();
}

void BixelGlove::SetPosition() {
    HoldAt(myBixel->object);
    Hang(*leftGlove, *myBixel->bodyParts.leftHand);
    Hang(*rightGlove, *myBixel->bodyParts.rightHand);
}

void BixelGlove::Drop() {
    Hang(*leftGlove, *rack, -Vec3::right);
    Hang(*rightGlove, *rack, Vec3::right);
    Item::Drop();
}

} // namespace tolvenar
