/*
 * Sets a Santa up, finds what it aims at and hands its state to joiners. The owner settles health
 * and team in OnStart and sends Initialize to all, which stores the same values on each machine.
 * Initialize then shows the local human the HUD and the first-person body, and everyone else the
 * outside view with a name tag. Bodies other than the local human's become kinematic there.
 * Per-frame input is read for the local human alone.
 */
#include "game/santa/Santa.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Layers.h"
#include "game/bots/playable/AIPlayableCharacter.h"
#include "game/characters/bixel/Bixel.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/match/GameManager.h"
#include "game/match/Match.h"
#include "game/match/MenuManager.h"
#include "game/match/input/Controls.h"
#include "game/match/modes/GameMode.h"
#include "game/match/network/BixelNetworkManager.h"
#include "game/match/network/NetworkSpawner.h"
#include "game/santa/kit/EatCircle.h"
#include "game/santa/kit/Gun.h"

namespace tolvenar {
namespace {

constexpr float aimRange = 1000, skyAimDistance = 100;

} // namespace

Santa::Santa() {
    cooldownTimes = {2, 2, 2, 2};
    gravity = 300;
}

// The strings must match those passed to Call. Burn and Ice are accepted from anyone, since
// another player's machine may cause them, and so they check the range of their argument.
void Santa::DeclareCalls(Calls<Santa>& calls) {
    calls.Inherit<Character>();
    calls.Add("Initialize", &Santa::Initialize, From::Owner);
    calls.Add("AttackZero", &Santa::AttackZero, From::Owner);
    calls.Add("AttackOne", &Santa::AttackOne, From::Owner);
    calls.Add("HandGrab", &Santa::HandGrab, From::Owner);
    calls.Add("EatBixel", &Santa::EatBixel, From::Owner);
    calls.Add("SuckBixel", &Santa::SuckBixel, From::Owner);
    calls.Add("PickUp", &Santa::PickUp, From::Owner);
    calls.Add("PlacePresent", &Santa::PlacePresent, From::Owner);
    calls.Add("DrinkMilk", &Santa::DrinkMilk, From::Owner);
    calls.Add("SpawnGunEffects", &Santa::SpawnGunEffects, From::Owner);
    calls.Add("Die", &Santa::Die, From::Owner);
    calls.Add("Burn", &Santa::Burn, From::Anyone);
    calls.Add("Ice", &Santa::Ice, From::Anyone);
}

void Santa::OnCreate() {
    Character::OnCreate();
    bot = object.Get<AIPlayableCharacter>();
    if (myGun) myGun->mySanta = this;
    // The arm's rest position, to which LockOn and MoveArm bring it back. It has to be read before
    // the first reach moves the bone.
    if (forearmBone) startArmPosLocal = forearmBone->LocalPosition();
    rb->SetConstantForce(Vec3::down * gravity);
}

void Santa::OnStart() {
    eatCircle = EatCircle::instance;
    // Copies wait for the owner's Initialize, so the game mode's health is looked up in one place
    // and sent out from there.
    if (!IsMine()) return;
    if (const auto mode = Match::Get().GetCurrentMode()) SetMaxHealth(mode->SantaHealth().value_or(maxHealth));
    netView->Call("Initialize", To::All, isBot ? team : BixelNetworkManager::GetNetworkTeam(), health, maxHealth);
}

void Santa::Initialize(int teamId, int currentHealth, int fullHealth) {
    // Checked before anything is stored, so a refused call leaves the Santa as it was.
    if (!IsSane(currentHealth) || !IsSane(fullHealth)) return Network::RefuseCall();
    Match::Get().AddCharacter(this);
    eatCircle = EatCircle::instance;
    team = teamId;
    health = currentHealth;
    maxHealth = fullHealth;
    SetPlayersEyes(IsLocalHuman());
    ShowBars();
    if (IsLocalHuman()) {
        SetUpHud();
    } else {
        ShowFromOutside();
        rb->SetKinematic(true);
    }
    initialized = true;
    // Stops the bot's own frame steps, OnAfterFrame among them, which is why its driver has to
    // call MoveArm.
    if (isBot) SetEnabled(false);
}

void Santa::MakeBot(int teamId, int newBotId) {
    Character::MakeBot(teamId, newBotId);
    ShowFromOutside();
}

void Santa::SetUpHud() {
    const GameManager& match = *GameManager::instance;
    MenuManager& hud = *MenuManager::instance;
    ShowOnHud(match.santaIcons[santaId], match.santaIconBGs[santaId]);
    ResetHealthOnHud();
    hud.EnableUniqueSantaUi();
    hud.ultimateBar->object.Parent()->SetActive(!ultimateCall.empty());
    hud.santaAmmo->object.Parent()->SetActive(static_cast<bool>(ammoIcon));
    hud.santaAmmoIcon->picture = ammoIcon;
    if (myGun) hud.UpdateSantaAmmo(myGun->GetCurrentAmmo());
    // The floating bar is for onlookers; the local human reads the same health on the HUD.
    healthBar->object.Parent()->SetActive(false);
    ShowFullBody(false);
}

void Santa::ShowFromOutside() {
    ShowFullBody(true);
    ShowNameTag(healthBar);
}

void Santa::FreezeForEndScreen() {
    Character::FreezeForEndScreen();
    anim->SetFloat(StaticStrings::Speed, 0);
    anim->SetBool(StaticStrings::isGrounded, true);
    ShowFullBody(true); // the camera is about to leave its eyes
}

void Santa::ShowFullBody(bool shown) const {
    // Without a first-person body there is nothing to swap, and the one body stays as it is.
    if (!headless) return;
    headless->SetActive(!shown);
    headful->SetActive(shown);
}

void Santa::OnFrame() {
    if (!IsLocalHuman()) return;
    ReachForProps();
    ReadInput();
}

void Santa::AnimateWalking() const {
    const bool moving = myInput->forward != 0 || myInput->right != 0;
    anim->SetInt(StaticStrings::WALKING, moving && rbMove->grounded ? 1 : 0);
}

void Santa::Dash(Vec3 dir, float speed, float time) {
    constexpr float standingSpeed = 0.1f;
    if (!IsMine() || dead) return;
    // A level direction no longer than 0.1 counts as standing still, and the dash then goes where
    // the body faces. This also keeps a zero vector from being normalized.
    const Vec3 heading = dir.Flat().Length() > standingSpeed ? dir.Flat() : object.Forward();
    Start(rbMove->SetDisabled(time));
    rb->AddForce(heading.Normalized() * speed, ForceMode::VelocityChange);
}

Vec3 Santa::Feet() const { return object.ToWorld(Vec3::down * agent->baseOffset); }

Vec3 Santa::GetHitPoint() const { return AimPoint(~layers::passedByAim); }

Vec3 Santa::AimPoint(LayerMask stoppedBy) const {
    const Ray view{CameraPosition(), CameraForward()};
    const auto hit = Physics::Raycast(view.origin, view.direction, aimRange, stoppedBy);
    // With nothing hit the point lies 100 ahead, although the ray itself reaches 1000.
    return hit ? hit.point : view.At(skyAimDistance);
}

void Santa::ConnectedPlayerLoaded(Player joiner) {
    if (dead) return;
    // The order matters. The spawn gives the joiner an object that can receive the other calls,
    // MakeBot must mark it before Initialize picks the HUD or the outside view, and the gift comes
    // once the Santa is set up to hold it.
    NetworkSpawner::instance->netView->Call("NetworkSpawnSantaRPC", joiner, santaId, ViewId(), AnimatorViewId(),
                                            object.Position());
    if (isBot) netView->Call("MakeBot", joiner, team, botId);
    netView->Call("Initialize", joiner, team, health, maxHealth);
    if (gift) netView->Call("PickUp", joiner, gift->Get<NetworkView>()->Id());
    Health::ConnectedPlayerLoaded(joiner);
}

void Santa::OnOwnerLeft(Player) {
    if (isBot) return;
    // Caught Bixels are let go and the carried thing is taken off the hand before the body is
    // destroyed, or they could go with it.
    for (const auto& bixel : catches)
        if (bixel) bixel->Escape();
    PutDown();
    object.DestroyNow();
}

} // namespace tolvenar
