/*
 * Runs the fire shield from contact to burning out, and the display side of the ice shield. The
 * owner's machine sends ShieldBixel to everyone, each receiver creates or renews a FireShield
 * under the Bixel, and the shield's OnFrame counts down until the Bixel's onFire flag is false.
 * Only a local human's shield touches the HUD icons.
 */
#include "game/world/zones/ShieldZones.h"

#include "game/characters/bixel/Bixel.h"
#include "game/match/MenuManager.h"
#include "game/screens/hud/BuffIcons.h"

namespace tolvenar {
namespace {

using Icon = BuffIcons::BUFFICONS;

constexpr float iceGrowth = 3.5f;

} // namespace

void FireZone::DeclareCalls(Calls<FireZone>& calls) { calls.Add("ShieldBixel", &FireZone::ShieldBixel, From::Anyone); }

void FireZone::OnTriggerEnter(Collider& other) {
    if (const auto bixel = OwnedBixel(other)) object.Get<NetworkView>()->Call("ShieldBixel", To::All, bixel->ViewId());
}

void FireZone::ShieldBixel(int id) {
    const auto bixel = NetworkView::Find<Bixel>(id);
    if (!bixel) return;
    // Just the Bixel's own controller may light it, which a declared rule could not check, as the
    // Bixel is an argument.
    if (bixel->netView->Controller() != Network::Sender()) return Network::RefuseCall();
    if (bixel->IsOutOfAction()) return;
    // Flames that still burn are stoked again rather than doubled, so a second visit gives the
    // full time and not the sum.
    Ref<FireShield> shield = bixel->object.GetInChildren<FireShield>();
    if (!shield) shield = fireShield.CreateUnder(bixel->object).Add<FireShield>();
    shield->Stoke(*bixel, *this);
}

void FireShield::Stoke(Bixel& wearer, FireZone& source) {
    zone = source;
    bixel = wearer;
    bixel->canBeEaten = false;
    bixel->onFire = true;
    timer = zone->buffDuration;
    if (bixel->IsLocalHuman()) MenuManager::instance->buffIcons->ActivateBuff(Icon::fire);
}

void FireShield::SendTo(Player joiner) const {
    zone->object.Get<NetworkView>()->Call("ShieldBixel", joiner, bixel->ViewId());
}

void FireShield::OnFrame() {
    timer -= Time::Delta();
    // The owner announces the end and does not remove the flames here; on every machine they go
    // below, once onFire is false.
    if (bixel->onFire && bixel->IsMine() && (timer <= 0 || bixel->IsOutOfAction()))
        bixel->netView->Call("DestroyFireShield", To::All);
    const auto hud = bixel->IsLocalHuman() ? MenuManager::instance->buffIcons : nullptr;
    if (bixel->onFire) {
        if (hud) hud->ShowTime(Icon::fire, timer, zone->buffDuration);
        return;
    }
    if (hud) hud->DeactivateBuff(Icon::fire);
    object.DestroyNow();
}

void FreezeZone::OnTriggerEnter(Collider& other) {
    const auto bixel = OwnedBixel(other);
    // The icon restarts only if an IceBlock is already on the Bixel; this zone creates none.
    if (bixel && bixel->IsLocalHuman() && bixel->object.GetInChildren<IceBlock>())
        MenuManager::instance->buffIcons->ActivateBuff(Icon::iceShield);
}

Routine IceBlock::Grow() {
    object.SetLocalPosition({0, 0.02f, 0});
    // Grows from the scale noted in OnCreate, not the current one, so enabling the block again
    // does not compound: a start of 1 passes 2.25 halfway and ends at 3.5 each time.
    co_await Over(1, [&](float t) { object.SetLocalScale(Lerp(startScale, startScale * iceGrowth, t)); });
}

} // namespace tolvenar
