/*
 * Hands out buffs in step on the machines of a room. The machine that owns a Bixel notices it
 * walking in and calls InstantiateEffect on everyone; ReceiveEffect checks the sender, and
 * InstantiateEffect then dresses the Bixel in an effect object and passes it the buff. Ended
 * effects come back through AddToPool for the next Bixel.
 */
#include "game/world/zones/BuffZone.h"

#include "engine/scene/World.h"
#include "game/bots/creatures/guardians/MagicalMermaid.h"
#include "game/characters/bixel/Bixel.h"
#include "game/items/Effect.h"

namespace tolvenar {
namespace {

// Cancels the anchor's scale, so an effect looks the same size on any Bixel: under an anchor
// scaled by 2 it gets a local scale of 0.5.
SceneObject& Attach(SceneObject& look, SceneObject& anchor) {
    look.SetParentKeepingLocal(anchor);
    look.SetLocalPose({.scale = Unscale(Vec3::one, anchor.Scale())});
    return look;
}

} // namespace

Ref<Bixel> OwnedBixel(const Collider& body) {
    const auto bixel = body.object.Get<Bixel>();
    return bixel && bixel->IsMine() && !bixel->IsOutOfAction() ? bixel : nullptr;
}

void BuffZone::DeclareCalls(Calls<BuffZone>& calls) {
    // Open to any sender because the right to send depends on which Bixel is named, and
    // ReceiveEffect checks that.
    calls.Add("InstantiateEffect", &BuffZone::ReceiveEffect, From::Anyone);
}

void BuffZone::OnTriggerEnter(Collider& other) {
    if (const auto bixel = OwnedBixel(other); bixel && triggerable)
        object.Get<NetworkView>()->Call("InstantiateEffect", To::All, bixel->ViewId());
}

void BuffZone::ReceiveEffect(int viewId) {
    const auto bixel = NetworkView::Find<Bixel>(viewId);
    if (!bixel) return;
    // The Bixel's own machine, as it walks in, or a mermaid's, as it blows its bubbles.
    const Player sender = Network::Sender();
    const auto blows = [&](const Ref<MagicalMermaid>& mermaid) {
        return mermaid->b == this && mermaid->netView->Controller() == sender;
    };
    if (bixel->netView->Controller() != sender && std::ranges::none_of(World::FindAll<MagicalMermaid>(), blows))
        return Network::RefuseCall();
    InstantiateEffect(*bixel);
}

void BuffZone::InstantiateEffect(Bixel& bixel) {
    if (bixel.IsOutOfAction()) return;
    // The Bixel already wears this effect, so the buff is passed on without taking a second
    // object.
    if (bixel.HasBuff(b)) return bixel.ReceiveBuff(b, nullptr);
    const bool onHands = type == BuffType::hand;
    const auto given = TakeEffect(onHands ? *bixel.bodyParts.rightHand : bixel.GetInnerBody()).Get<Effect>();
    if (onHands) given->twin = Attach(effect.Create(), *bixel.bodyParts.leftHand);
    given->myBixel = bixel;
    given->myZone = this;
    given->zoneType = b;
    bixel.ReceiveBuff(b, given);
}

// ReceiveEffect checks this call as well, so it has to come from a machine that it accepts for
// this Bixel.
void BuffZone::SendTo(Player joiner, const Bixel& bixel) const {
    if (const auto view = object.Get<NetworkView>()) view->Call("InstantiateEffect", joiner, bixel.ViewId());
}

SceneObject& BuffZone::TakeEffect(SceneObject& anchor) {
    return Attach(pool.empty() ? effect.Create() : *pool.Pop(), anchor);
}

void BuffZone::AddToPool(SceneObject& ended) {
    ended.SetParent(object);
    // An object listed twice could be handed to two Bixels at once.
    pool.AddOnce(ended);
}

} // namespace tolvenar
