#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/Layers.h"
#include "game/bots/playable/AIBixel.h"
#include "game/characters/KillLedger.h"
#include "game/characters/bixel/Bixel.h"
#include "game/characters/movement/DenyFloorFall.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/items/Item.h"
#include "game/match/Match.h"
#include "game/match/MenuManager.h"
#include "game/match/input/MouseLook.h"
#include "game/match/menu/BixelRespawnTimer.h"
#include "game/match/modes/GameMode.h"
#include "game/match/modes/MatchIds.h"
#include "game/match/network/NetworkSpawner.h"
#include "game/match/sync/RigidbodyMovementSync.h"

namespace tolvenar {
namespace {

constexpr std::string_view verbs[] = {"crumbled", "crunched", "crushed", "slain", "spoiled", "served", "exectued"};
constexpr KillRules killRules{.score = 100,
                              .selfKillPenalty = 50,
                              .killStat = "BixelKOs",
                              .deathStat = "BixelDeaths",
                              .botName = "Bixel Bot",
                              .verbs = verbs};

constexpr Vec3 parkingSpot{0, -1000, 0};
constexpr float corpseTime = 16; // seconds until the body is parked
constexpr float deathCameraHeight = 15;
constexpr float deathCameraClearance = 2.5f; // from whatever is overhead or beside it
constexpr LayerMask deathViewWalls = layers::scenery | layers::cameraWalls;

/// Where the camera looks down on the body from: high above it, but beneath any roof, table or sofa over it.
Vec3 DeathCameraSpot(const SceneObject& body) {
    const Vec3 from = body.Position();
    const auto roof = Physics::Raycast(from, Vec3::up, deathCameraHeight, deathViewWalls, Triggers::Ignore);
    const float height = roof ? std::max(roof.distance - deathCameraClearance, 0.f) : deathCameraHeight;
    return from + Vec3::up * height;
}

/// Aboard the ship, every Bixel's death is a point for Santa.
void ScoreForShipSanta() {
    const auto mode = Match::Get().GetCurrentMode();
    if (!mode || mode->MODE_ID != static_cast<int>(ModeId::SantaShip)) return;
    if (const GameMode::Team* santas = mode->FindTeam(1); santas && santas->IsSanta()) mode->GetTeamPoint(1);
}

} // namespace

void Bixel::Die(int attackerId) {
    if (dead) return;
    AddToPool();
    FallDead();
    if (deathSound) deathSound->Play();
    ScoreForShipSanta();
    ConfirmDeath(attackerId, true);
}

void Bixel::DieByEaten(int attacker) {
    if (disableDead && !deathUndecided) return;
    // The eater's machine decides, and a joiner who had not been told of this body yet hears nothing of it. Its owner
    // may have replayed it alive meanwhile, so says it again.
    if (const auto eater = NetworkView::Find(attacker); IsMine() && !(eater && eater->IsMine()))
        netView->Call("DieByEaten", To::Others, attacker);
    if (IsLocalHuman()) {
        cam->object.SetParent(nullptr); // the view stays behind when the body is parked
        mouseL->SetCursorLock(false);   // also where no life is lost, which leaves the player only to watch
    }
    DisableMe();
    AddToPool();
    if (partOfChallenge && !isTutorial) return SwallowedInChallenge();
    const auto mode = Match::Get().GetCurrentMode();
    // Bitten before its owner's "Initialize" has come, it has no team here yet, and that is no team out of lives: the
    // owner says it again, after that.
    deathUndecided = !isTutorial && mode && !mode->FindTeam(team);
    const bool outOfLives = !isTutorial && mode && mode->GetTeamLives(team) <= 0;
    // A tutorial's Bixel that is beaten is told of like any other; one that is eaten goes without a word.
    if (!dead && !outOfLives && !deathUndecided) ConfirmDeath(attacker, !isTutorial);
}

/// Nothing is booked or told: an enemy is one more objective done, and the player's own Bixel has lost.
void Bixel::SwallowedInChallenge() {
    if (std::exchange(dead, true)) return; // what died before it was swallowed has been counted
    Match& match = Match::Get();
    match.RemoveCharacter(this);
    if (isBot) return match.CompleteChallengeObjective();
    match.CompleteChallenge(false);
}

void Bixel::FallDead() {
    dead = true;
    LeavePlay();
    ShowOverheadBar(false);
    mainCol->material = friction;
    rb->SetConstraints(Freeze::PositionX | Freeze::PositionZ | Freeze::Rotation);
    rb->SetKinematic(beingEaten);
    rb->SetConstantForce(Vec3::down * gravity);
    Start(DeathAnim());
    disableSoon = After(corpseTime, [this] { DisableMe(); });
}

void Bixel::LeavePlay() {
    if (heldItem) heldItem->FallFromHands();
    Unhooked();
    LetGoOfLedge();
    EndAbilities();
    EndBuffs();
    ForgetInteractables();
    StopBot();
    rbMove->SetEnabled(false);
    rbSync->SetEnabled(false);
    mouseL->SetEnabled(false);
    SetEnabled(false);
}

void Bixel::ConfirmDeath(int attacker, bool booked) {
    dead = true;
    canBeEaten = true;
    Match::Get().RemoveCharacter(this);
    if (IsLocalHuman()) mouseL->SetCursorLock(false);
    ShowHealthOnHud();
    if (booked) RecordKill(*this, attacker, killRules);
    if (IsMine() && !isTutorial && !partOfChallenge) EnableRespawnMenu();
    CountDeathInMatch(); // last, as it may end the match
}

void Bixel::AddToPool() const {
    if (!IsMine()) return;
    if (isBot)
        NetworkSpawner::instance->AddBixelToBotPool(netView, bixelId);
    else
        NetworkSpawner::instance->AddBixelToPool(netView, bixelId);
}

void Bixel::EnableRespawnMenu() const {
    if (Match::Get().InEndGameScreen()) return;
    if (isBot) return Match::Get().SpawnBixelBotTimed(team, botId);
    MenuManager::instance->ShowMenu(MenuManager::RESPAWN);
    BixelRespawnTimer::instance->StartCountdown();
}

Routine Bixel::DeathAnim() {
    co_await Over(0.5f, [this](float t) { anim->SetLayerWeight(deathLayer, dead ? t : 0); });
    if (!IsLocalHuman()) co_return;
    // The camera drifts up, slowly at first, and looks down on the body, until the match ends: a fall that ends it
    // leaves the end screen's camera to show the winners.
    SceneObject& eye = cam->object;
    const Match& match = Match::Get();
    for (float t = 0; t < 0.8f && dead && !disableDead && !match.InEndGameScreen(); t += 0.1f * Time::Delta()) {
        eye.SetPosition(
            AwayFromWalls(Lerp(eye.Position(), DeathCameraSpot(object), t), deathCameraClearance, deathViewWalls));
        const Quat down = Quat::LookRotation(object.Position() - eye.Position(), object.Forward());
        if (t < 0.15f) eye.SetRotation(Lerp(eye.Rotation(), down, 4 * t));
        co_await NextFrame();
    }
}

void Bixel::DisableMe() {
    LeavePlay();
    disableDead = true;
    disableSoon.Stop();
    object.Get<DenyFloorFall>()->SetEnabled(false);
    mainCol->SetEnabled(false);
    rb->SetKinematic(true);
    bodyParts.body->SetActive(false);
    object.SetParent(nullptr);
    object.MoveTo(parkingSpot, {});
}

void Bixel::EnableMe(bool asBot, int teamId, Vec3 position) {
    if (!dead && !disableDead) DisableMe(); // this machine is still playing out the last moments
    isBot = asBot;
    team = teamId;
    dead = disableDead = deathUndecided = beingEaten = onFire = casting = healthSynced = false;
    canBeEaten = true;
    health = maxHealth;
    SetExtraHealth(noBonus, 0);
    playerHealth->SetFill(1);
    object.SetParent(nullptr);
    object.MoveTo(position, {});
    ResetBody();

    if (IsMine()) {
        NetworkSpawner::instance->RemoveBixelFromBotPool(netView);
        NetworkSpawner::instance->RemoveBixelFromPool(netView);
    }
    if (IsLocalHuman()) {
        cam->object.SetParent(cameraPoint);
        cam->object.SetLocalRotation({});
        mouseL->SetCursorLock(true);
    }
    rbMove->SetEnabled(!isBot);
    rbSync->SetEnabled(true);
    rbSync->SetBot(isBot);
    SetEnabled(true);
    OnStart();
    if (isBot) bot->Restart();
}

void Bixel::FreezeForEndScreen() {
    if (IsRiding()) heldItem->Release();
    Unhooked();
    LetGoOfLedge();
    EndAbilities();
    Character::FreezeForEndScreen();
}

void Bixel::PoseAsWinner(const Pose& spot) {
    Escape();
    FreezeForEndScreen(); // again, as escaping hands it back its legs
    Character::PoseAsWinner(spot);
}

void Bixel::ResetBody() {
    disableSoon.Stop();
    flip.Stop();
    CancelSlows();
    crawlSpaces.clear();
    StopCrawling();
    lastClimbTrigger = nullptr;
    disabled = autoing = false;
    bodyRotationSync = {};

    object.Get<DenyFloorFall>()->SetEnabled(true);
    rb->SetConstraints(Freeze::Rotation);
    rb->SetConstantForce({});
    rb->SetKinematic(!IsLocalHuman());
    rb->SetVelocity({});
    mainCol->material = bixel;
    mainCol->SetEnabled(true);
    bodyParts.body->SetActive(true);
    bodyParts.body->SetLocalRotation({});
    anim->SetLayerWeight(deathLayer, 0);
}

} // namespace tolvenar
