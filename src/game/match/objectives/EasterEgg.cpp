/*
 * Takes an egg from pick-up to its single point. While it is carried its collider is a trigger,
 * and the carrier's machine alone reports the basket; when it is shot to pieces, the master
 * reports instead. Both send ScorePoint to every machine, which turns the egg into a decoration
 * and awards the point. From then on disabledInBasket turns away pick-ups, damage and repeated
 * calls.
 */
#include "game/match/objectives/EasterEgg.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/Layers.h"
#include "game/characters/bixel/Bixel.h"
#include "game/match/Match.h"
#include "game/match/MenuManager.h"
#include "game/match/network/BixelNetworkManager.h"

namespace tolvenar {
namespace {

constexpr float armsLength = 2;

bool IsBixelsOnlyHunt() {
    const auto mode = Match::Get().GetCurrentMode();
    return mode && mode->type == GameMode::Type::EGGHUNT && !mode->teams[1].IsSanta();
}

} // namespace

void EasterEgg::DeclareCalls(Calls<EasterEgg>& calls) {
    calls.Inherit<Vehicle>();
    // Both senders are needed: the carrier's machine at the basket, the master on destruction. The
    // pointer is to a virtual method, so an override runs in its place.
    calls.Add("ScorePoint", &EasterEgg::ScorePoint, From::OwnerOrMaster);
    calls.Add("DisableInBasket", &EasterEgg::DisableInBasket, From::Owner);
}

void EasterEgg::OnCreate() {
    Vehicle::OnCreate();
    // Read only here, so the mode must be set before the egg is created.
    isBixelsOnly = IsBixelsOnlyHunt();
    if (isBixelsOnly) HideBar();
    sPos = object.Position();
}

void EasterEgg::ShowOverheadBar(Color color) const {
    if (!isBixelsOnly) ShowBar(color);
}

void EasterEgg::Equip(int id) {
    if (disabledInBasket) return; // it scored while this call was on its way
    Vehicle::Equip(id);
    mainCol->SetTrigger(true);
    mainCol->SetEnabled(true);
    occupied = true;
    if (IsHeldByLocalHuman()) {
        HideBar();
        MenuManager::instance->ActivateItemUI(myIcon);
        ShowHealthOnHud();
    } else {
        ShowOverheadBar(team == BixelNetworkManager::GetNetworkTeam() ? Color::green : Color::red);
    }
}

void EasterEgg::SetPosition() {
    SceneObject& body = *myBixel->bodyParts.body;
    HoldAt(body);
    // A body at (4, 1, 0) whose forward is (0, 0, 1) holds the egg at (4, 1, 2).
    object.SetPosition(body.Position() + body.Forward() * armsLength);
}

void EasterEgg::Drop() {
    mainCol->SetTrigger(false);
    occupied = false;
    ShowOverheadBar(Color::white);
    // Asked before Vehicle::Drop, while the carrier is still set.
    if (IsHeldByLocalHuman()) MenuManager::instance->DeactivateItemUI();
    Vehicle::Drop();
    rb->SetVelocity({});
    object.SetRotation({});
    // The others see the carrier a little late, which on a shore is the difference between land and water.
    if (IsMine() && !destroyed) netView->Call("SetPosition", To::Others, object.Position());
}

void EasterEgg::ResetPosition() {
    if (myBixel || disabledInBasket) return;
    object.SetPosition(sPos);
    rb->SetVelocity({});
}

void EasterEgg::OnTriggerEnter(Collider& other) {
    if (!myBixel || !myBixel->IsMine()) return;
    const auto basket = other.object.Get<EasterBasket>();
    if (basket && basket->team == team) netView->Call("ScorePoint", To::All, team);
}

void EasterEgg::ScorePoint(int scorer) {
    if (disabledInBasket) return;
    // Sets disabledInBasket before the award, so a second call stops at the check above and cannot
    // score again.
    DisableInBasket(object.Position(), object.Rotation());
    if (!destroyed && pointEffect) pointEffect->Play();
    AwardPoint(scorer, eggGot, enemyGot);
}

void EasterEgg::DisableInBasket(Vec3 position, Quat rotation) {
    Release();
    disabledInBasket = true;
    object.SetLayer(layers::LooseItem); // or it would stand in the next carrier's way
    // Comes after Release, so that the pose passed in is the one that stays.
    object.MoveTo(position, rotation);
    if (beacon) beacon->Stop();
    DeactivateOutline();
    HideBar();
}

void EasterEgg::AwardPoint(int scorer, const std::string& ours, const std::string& theirs) const {
    Match& game = Match::Get();
    // Without a mode no point is counted, but the sound and the notification still come.
    if (const auto mode = game.GetCurrentMode()) mode->GetTeamPoint(scorer);
    sound->Play();
    const bool own = scorer == BixelNetworkManager::GetNetworkTeam();
    game.SpawnNotification(myIcon, own ? Color::blue : Color::red, Color::white, own ? ours : theirs);
}

void EasterEgg::Destroy() {
    if (destroyed || !CanLoseHealth()) return;
    Vehicle::Destroy();
    // Checked again because the base decides whether the egg really breaks. Only the master sends,
    // or each machine would add a point.
    if (destroyed && Network::IsMaster()) netView->Call("ScorePoint", To::All, Destroyers());
}

void EasterEgg::ConnectedPlayerLoaded(Player joiner) {
    // A loose or carried egg skips this, one in the basket sends only this, and a broken one that
    // has scored sends both.
    if (disabledInBasket) netView->Call("DisableInBasket", joiner, object.Position(), object.Rotation());
    // One that was broken has scored as well, and is gone.
    if (!disabledInBasket || destroyed) Vehicle::ConnectedPlayerLoaded(joiner);
}

void EasterBasket::OnCreate() {
    if (IsBixelsOnlyHunt())
        team = bixelBattleTeam;
    else
        bixelSprite->SetActive(false);
}

} // namespace tolvenar
