#include "game/items/Item.h"

#include "engine/render/Outline.h"
#include "engine/ui/Image.h"
#include "game/Layers.h"
#include "game/characters/bixel/Bixel.h"
#include "game/items/ItemLure.h"
#include "game/items/triggers/TimedTriggers.h"
#include "game/match/Match.h"
#include "game/match/MenuManager.h"
#include "game/match/input/Controls.h"
#include "game/match/network/NetworkSpawner.h"
#include "game/match/network/ViewIdLists.h"

namespace tolvenar {
namespace {

constexpr float shotRange = 1000;

} // namespace

void Item::DeclareCalls(Calls<Item>& calls) {
    calls.Inherit<Health>();
    calls.Add("Equip", &Item::ReceiveEquip, From::Owner, &Item::SayHeldBy);
    calls.Add("UseItem", &Item::ReceiveUse, From::Owner);
    calls.Add("SetPosition", &Item::ReceivePlacement, From::Owner);
    calls.Add("Drop", &Item::ReceiveDrop, From::Owner);
    // A joiner's replay; from the master when the joiner took the item over before it came. From the owner also to one
    // who lost the race for it and put it away meanwhile.
    calls.Add("SyncItem", &Item::SyncItem, From::OwnerOrMaster);
    calls.Add("SyncUsage", &Item::SyncUsage, From::OwnerOrMaster);
    calls.Add("SetPosition", &Item::PlaceAt, From::OwnerOrMaster);
    calls.Add("Destroy", &Item::Destroy, From::OwnerOrMaster);
    calls.Add("FoShoDestroy", &Item::FoShoDestroy, From::OwnerOrMaster);
    calls.Add("DisableMe", &Item::SyncDestroyed, From::OwnerOrMaster, &Item::SayStillHeld);
    calls.Add("StillHeld", &Item::TakeBack, From::Owner);
}

void Item::OnCreate() {
    Health::OnCreate();
    rb = object.Get<RigidBody>();
    outlines = object.Get<Outline>();
    if (!projectilePos) projectilePos = object;
    SetApplyGravity(applyGravity);
    ShowHealth(nullptr, healthText);
}

void Item::SetApplyGravity(bool value) {
    applyGravity = value;
    if (rb) rb->SetConstantForce(Vec3::up * (applyGravity ? gravity : 0));
}

void Item::OnAfterFrame() {
    if (!myBixel || myBixel->climbing) return;
    if (lSpot) myBixel->bodyParts.leftHand->MoveTo(*lSpot);
    if (rSpot) myBixel->bodyParts.rightHand->MoveTo(*rSpot);
}

bool Item::CanBeTakenBy(const Bixel& bixel) const {
    if (isVehicle && (bixel.hooked || bixel.climbing)) return false;
    return !myBixel && !destroyed && IsLive() && !bixel.IsOutOfAction();
}

bool Item::IsHeldByLocalHuman() const { return myBixel && myBixel->IsLocalHuman(); }

void Item::ReceiveEquip(int id) {
    // When two reach for the item at once, the service's order decides who owns it in the end. The loser's call may
    // come first and be undone here, or come after the winner's own takeover and be ignored.
    givingOnceFree.Stop();
    const auto bixel = NetworkView::Find<Bixel>(id);
    if (!bixel) {
        // A joiner hears of a pick-up before it hears of the Bixel, who brings the item along if it has not been spent.
        // Whoever had it here, the joiner's own Bixel among them, has lost it to him.
        if (netView->Controller() == Network::Sender()) Release();
        if (isPowerUp) TakenUnseen();
        return;
    }
    if (bixel->netView->Controller() != Network::Sender()) return Network::RefuseCall();
    EmptyHandsOf(*bixel);
    // Only the pool of whoever put a spent item away brings it back. Anyone else took it over before hearing that it
    // was spent, a joiner most often, and the master tells them.
    if (destroyed && Network::Sender() != parkedBy) {
        strayTaker = Network::Sender();
        if (Network::IsMaster()) TellStrayTaker();
        return;
    }
    if (netView->Controller() != Network::Sender()) {
        // The loser may have used it before hearing that it lost: its own machine counted those shots or that fuel,
        // and others did where they came before the winner's takeover. What this owner has done with it counts.
        if (WasOvertaken()) netView->Call("SyncUsage", To::Others, Usage());
        return;
    }
    // The taker may not have heard yet that something else has it, a joiner most often. It hears so soon, and lets go
    // there too.
    if (IsBeyondBixels()) return;
    if (!bixel->IsOutOfAction()) return GiveTo(*bixel);
    // Caught here by a Santa whose catch his own machine has not seen, he may yet be let go here as well.
    if (bixel->beingEaten && !bixel->dead && !bixel->disableDead) givingOnceFree = Start(GiveOnceFree(bixel));
}

Routine Item::GiveOnceFree(Ref<Bixel> taker) {
    constexpr float longestCatch = 10; // seconds; a catch ends in a bite, or lets go, sooner
    const Player owner = netView->Controller();
    for (float waited = 0; waited < longestCatch; waited += Time::Delta()) {
        co_await NextFrame();
        if (!taker || taker->dead || taker->disableDead || myBixel || netView->Controller() != owner) co_return;
        if (taker->beingEaten) continue;
        if (!taker->heldItem && !IsBeyondBixels()) GiveTo(*taker);
        co_return;
    }
}

void Item::EmptyHandsOf(const Bixel& taker) const {
    // As when a power-up fills his hands: he said no more, and has let go here too, however his take fares. Anything
    // taken over from him has left them already.
    if (const Ref<Item> other = taker.heldItem; other && other != this && other->IsFromItsHolder()) other->Release();
}

void Item::SayHeldBy(int id) {
    if (const auto taker = NetworkView::Find<Bixel>(id); taker && taker->netView->Controller() == Network::Sender())
        EmptyHandsOf(*taker);
    // Its holder keeps it, and the taker was turned away, but has it in its own hands. Anyone else who heard of the
    // take before the service gave the item back hears too.
    if (IsMine() && myBixel && !destroyed && netView->IsKept())
        netView->Call("StillHeld", To::Others, myBixel->ViewId(), Usage());
}

void Item::KeepOnceSettled() {
    keeping.Stop();
    if (myBixel && myBixel->IsMine()) keeping = Start(KeepAfterRaces(myBixel));
}

Routine Item::KeepAfterRaces(Ref<Bixel> holder) {
    co_await Seconds(timeToSettle);
    if (myBixel == holder && holder->IsMine() && IsMine() && !destroyed) SetKept(true);
}

void Item::SetKept(bool kept) { netView->SetKept(kept); }

void Item::OnOwnerChanged() {
    Health::OnOwnerChanged();
    // Only a race for an item lets someone take it over from its holder, and the winner's pick-up, which follows,
    // gives it to him. Until then the holder has lost it: he is neither carried off in a ride that is no longer his,
    // nor left holding it on his own machine alone, if no pick-up ever comes. A taker whom the service turns away from
    // an item that the master keeps for the room, as for a bot whose player has left, sees it go back to the room and
    // has lost it just as well: the master's word on who holds it may name a Bixel that he has not been brought yet.
    // Otherwise an item goes back to the room only with its holder, or as the match is swept away with the characters,
    // which are nobody's here by then.
    if (myBixel && (netView->Owner() || myBixel->IsMine()) && netView->Controller() != myBixel->netView->Controller())
        TakeFromHolder();
    // As when a master who played a bot that holds it is gone.
    if (IsMine() && !netView->IsKept()) KeepOnceSettled();
    // A holder who goes takes a star out of play with him on every machine that knew him, and none of them says so: a
    // joiner who had not been brought him yet would keep it lying there. Whoever decides for it now says so.
    if (IsMine() && destroyed) netView->Call("DisableMe", To::Others);
}

void Item::SayStillHeld() {
    // The sender lost a race for the item and used it up before hearing so, after the service had given it to this
    // owner: it put the item away on its own machine alone, and would go on seeing this holder empty-handed, or the
    // item gone where he has let it go again since.
    if (!IsMine() || destroyed) return;
    const Player loser = Network::Sender();
    if (myBixel) return netView->Call("StillHeld", loser, myBixel->ViewId(), Usage());
    netView->Call("SyncItem", loser, object.Position(), health);
    SendState(loser);
}

void Item::TakeBack(int id, float usage) {
    const auto bixel = NetworkView::Find<Bixel>(id);
    if (!bixel) return;
    if (bixel->netView->Controller() != Network::Sender()) return Network::RefuseCall();
    // A holder who is out of the match here lets go of it on his own machine when he hears so; until then, it is not
    // in the hands of the one here who lost the race for it either.
    if (bixel->IsOutOfAction())
        Release();
    else
        GiveTo(*bixel);
    SyncUsage(usage);
}

void Item::TellStrayTaker() const {
    if (destroyed && strayTaker.IsInRoom() && netView->Controller() == strayTaker)
        netView->Call("DisableMe", strayTaker);
}

void Item::OnMasterChanged() {
    // The old master may have gone before it told the taker, and telling twice does no harm.
    if (Network::IsMaster()) TellStrayTaker();
}

void Item::GiveTo(Bixel& bixel) {
    if (myBixel == &bixel) return;
    if (myBixel) TakeFromHolder();
    if (bixel.heldItem) bixel.heldItem->Release();
    Equip(bixel.ViewId());
    usageWhenTaken = Usage();
}

void Item::TakeFromHolder() {
    HandOver();
    Release();
}

void Item::HandOver() {
    // The winner's machine counts none of it, and its owner's word on it may come after the winner's next shot, which
    // would spend a shotgun here.
    if (Usage() != usageWhenTaken) SyncUsage(usageWhenTaken);
}

void Item::Equip(int id) {
    SetKept(false); // for a holder that went without letting go, as everything does at the end of a match
    used = true;
    destroyed = false;
    strayTaker = {};
    SetEnabled(true);
    myBixel = NetworkView::Find<Bixel>(id);
    myBixel->heldItem = this;
    lastHit = id;
    team = myBixel->team;
    DeactivateOutline();
    SetLuring(false);
    if (mainCol) mainCol->SetEnabled(false);
    if (isVehicle) {
        myBixel->ChangeStateOnInteractVehicle(false);
    } else {
        rb->SetKinematic(true);
        myBixel->ChangeStateOnInteract(false);
        myBixel->ShowFirstSlot();
    }
    SetPosition();
    KeepOnceSettled();
}

void Item::HoldAt(SceneObject& anchor, Vec3 localPosition, Vec3 localAngles) {
    object.SetParent(anchor);
    object.SetLocalPosition(localPosition);
    object.SetLocalEuler(localAngles);
}

void Item::SetLuring(bool luring) const {
    if (lure) lure->Show(luring);
}

void Item::Toss(Vec3 dir, float lift, float impulse) {
    const Vec3 from = myBixel->object.Position() + Vec3::up;
    Drop();
    SetLuring(false);
    object.SetPosition(from);
    rb->SetConstraints(Freeze::None);
    rb->AddImpulse((dir.Normalized() + Vec3::up * lift).Normalized() * impulse);
}

void Item::ArmForHolder(TriggerBixel& trigger) const { myBixel->ActivateTrigger(trigger); }

bool Item::IsButtonUp() const { return IsHeldByLocalHuman() && !myBixel->myInput->attackLeft; }

void Item::FreeHoldersSlot() const {
    if (myBixel) myBixel->SetUnCooldown(Bixel::ATTZERO);
}

bool Item::IsFromItsHolder() const {
    // Sent before another machine took the item over here, as when two reach for it at once: it was meant for the
    // holder that this machine no longer has, and done to the new one it would be done here alone.
    return myBixel && netView->Controller() == Network::Sender();
}

void Item::ReceiveUse(Vec3 dir) {
    if (IsFromItsHolder()) UseItem(dir);
}

void Item::ReceivePlacement() {
    if (IsFromItsHolder()) SetPosition();
}

void Item::ReceiveDrop() {
    givingOnceFree.Stop();
    if (IsFromItsHolder()) Release();
}

void Item::PlaceAt(Vec3 position) {
    used = true;
    object.SetPosition(position);
}

void Item::Release() {
    if (myBixel) Drop();
}

void Item::FallFromHands() {
    Release();
    // A ride has a stream of its own.
    if (IsMine() && !destroyed && !isVehicle) netView->Call("SyncItem", To::Others, object.Position(), health);
}

void Item::Drop() {
    const Ref<Bixel> holder = std::exchange(myBixel, nullptr);
    if (!holder) return;
    keeping.Stop();
    SetKept(false);
    holder->heldItem = nullptr;
    holder->ChangeEnableItem(true);
    holder->ResetMe();
    holder->ResetHands();
    holder->ShowFirstSlot();
    // A hand may be inside a wall; the holder's middle never is.
    if (lure && !isVehicle && object.IsWithin(holder->object))
        object.MoveTo(holder->object.Position(), Quat::Yaw(holder->object.Euler().y));
    object.SetParent(nullptr);
    SetLuring(true);
    // A reach that stayed on must be reported afresh, or whoever put the item down could not take it up again.
    for (const auto& volume : object.GetAllInChildren<Collider>()) {
        if (volume->object.tag != StaticStrings::Interact || !volume->IsEnabled()) continue;
        volume->SetEnabled(false);
        volume->SetEnabled(true);
    }
    if (isVehicle) {
        holder->ChangeStateOnInteractVehicle(true);
    } else {
        rb->SetKinematic(false);
        holder->ChangeStateOnInteract(true);
    }
    if (mainCol) mainCol->SetEnabled(true);
    team = noTeam;
}

void Item::LoseHealth(int amount, Vec3 position, Vec3, int attacker) {
    if (destroyed || !CanLoseHealth()) return;
    health -= amount;
    ShowHealth(healthBar, healthText);
    ShowHealthOnHud();
    if (Character::IsLocalHuman(attacker)) ShowDamageNumber(amount, position);
    if (health > 0) return;
    // A hit in nobody's name leaves it to its last holder, in whose name it bursts, as a burst must name someone.
    if (attacker != noAttacker) lastHit = attacker;
    if (IsMine()) netView->Call("FoShoDestroy", To::All);
}

void Item::ShowHealthOnHud() const {
    if (!IsHeldByLocalHuman()) return;
    const MenuManager& hud = *MenuManager::instance;
    ShowHealth(hud.myItemHealth, hud.myItemText);
    hud.myItemHealth->color = Lerp(Color::red, Color::green, HealthFraction());
}

void Item::FoShoDestroy() {
    used = true;
    Destroy();
}

void Item::Destroy() {
    if (!used || destroyed) return;
    destroyed = true; // first, as dropping some items destroys them
    Release();
    if (destroyEffect) destroyEffect->ActivateAt(object.Position(), neutralTeam, lastHit, IsMine());
    DisableMe();
}

void Item::DisableMe() {
    // Whoever decides for the item says so. A machine that did not know the holder, or heard of the pick-up only after
    // the holder fell, would keep it.
    if (IsMine()) netView->Call("DisableMe", To::Others);
    givingOnceFree.Stop();
    parkedBy = netView->Controller();
    SetLuring(false);
    rb->SetKinematic(true);
    object.SetPosition(parkingSpot);
    SetEnabled(false);
}

bool Item::WasOvertaken() const { return IsMine() && Network::Sender() && !Network::Sender().IsLocal(); }

void Item::SyncDestroyed() {
    Release();
    destroyed = true;
    DisableMe();
}

void Item::ConnectedPlayerLoaded(Player joiner) {
    // A held one comes with its holder, but that may be too late for a vehicle's health.
    if (wasSpawned && (!myBixel || isVehicle)) SendSpawnCall(joiner);
    if (destroyed)
        netView->Call("DisableMe", joiner);
    else if (used || (health > 0 && health != maxHealth))
        netView->Call("SyncItem", joiner, object.Position(), health);

    if (!used) return;
    constexpr float afterTheHolders = 0.01f; // seconds; they are sent in this frame, perhaps after the item
    Match::Get().WaitForPlayerToLoad(joiner, this, afterTheHolders, [this, joiner] {
        if (RepliesTo(joiner)) SendState(joiner);
    });
}

void Item::TakenOverWhileJoining(Player joiner) {
    if (!myBixel) return ConnectedPlayerLoaded(joiner);
    if (wasSpawned) SendSpawnCall(joiner);
    netView->Call("Equip", joiner, myBixel->ViewId());
}

void Item::SendState(Player joiner) const {
    if (!destroyed && Usage() != 0) netView->Call("SyncUsage", joiner, Usage());
}

void Item::SendSpawnCall(Player joiner) const {
    NetworkSpawner::instance->netView->Call("NetworkSpawnItemRPC", joiner, itemSpawnId, ViewIdsOf(object),
                                            object.Position());
}

void Item::SyncItem(Vec3 position, int value) {
    if (!IsSane(value)) return Network::RefuseCall();
    // Its owner has it lying free, or in hands, and this machine has it put away: alone, having lost the race for it,
    // or at the owner's word, and then missed its coming out again, as a joiner does whose taker it has not been
    // brought yet. The owner's word on it now comes after that one.
    const Player sender = Network::Sender();
    if (destroyed && (parkedBy.IsLocal() || parkedBy == sender) && sender == netView->Controller()) LayOut();
    if (!myBixel && !IsMine()) PlaceAt(position); // where its owner has put it, that owner knows best
    SyncMe(value);
}

void Item::LayOut() {
    destroyed = false;
    strayTaker = {};
    SetEnabled(true);
    SetLuring(true);
    if (!isVehicle) rb->SetKinematic(false);
}

void Item::SyncMe(int value) {
    if (isVehicle && value != maxHealth) {
        used = true;
        if (!myBixel) ShowBar(Color::white);
    }
    health = value;
    RefreshBars();
}

RaycastHit Item::Shoot(Vec3 origin, Vec3 direction) {
    return Physics::Raycast(origin, direction, shotRange, ~layers::passedByShots);
}

void Item::DropPowerUp(Ref<Character> character) {
    if (character && character->IsLocalHuman()) MenuManager::instance->SetPowerUpIcon(-1);
}

void Item::SetOutlined(bool value) const {
    if (outlines) outlines->SetEnabled(value);
}

} // namespace tolvenar
