/*
 * Moves a flag between its base, a carrier's hand and the ground, with `current` telling the HUD
 * which marker to draw. Equip and Drop change that state on the machine that runs them, and a
 * dropped flag starts a countdown. Each machine counts for itself, but only the master sends the
 * ResetFlag that ends it. A capture is noticed by the carrier's machine, which sends ScorePoint to
 * all; that drops the flag, returns it to its base and awards the point.
 */
#include "game/match/objectives/TeamFlag.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/characters/bixel/Bixel.h"
#include "game/items/triggers/TimedTriggers.h"
#include "game/match/Match.h"
#include "game/match/MenuManager.h"
#include "game/match/network/BixelNetworkManager.h"

namespace tolvenar {
namespace {

constexpr Vec3 gripOffset = Vec3{-0.055f, 0.12f, -0.016f} / 33;
constexpr float swingTime = 0.5f; // seconds
constexpr float markerHeight = 5; // above a flag that lies on the ground

} // namespace

void TeamFlag::DeclareCalls(Calls<TeamFlag>& calls) {
    calls.Inherit<Item>();
    calls.Add("ScorePoint", &TeamFlag::ScorePoint, From::Owner);
    calls.Add("ResetFlag", &TeamFlag::ResetFlag, From::Master);
    calls.Add("SyncDropped", &TeamFlag::SyncDropped, From::Owner);
}

void TeamFlag::OnCreate() {
    initialPos = object.Position();
    initialRot = object.Rotation();
    // The markers move under the in-game menu and so no longer go with the flag, which is why
    // OnDestroy removes them itself.
    for (const Ref<Image>& marker : {teammateHas, enemyHas, respawning}) {
        marker->object.SetParent(MenuManager::instance->menus[MenuManager::INGAME]);
        marker->object.SetLocalRotation({});
        marker->object.SetLocalScale(Vec3::one);
    }
    ShowMarker(FlagState::None);
    Item::OnCreate();
}

void TeamFlag::OnDestroy() {
    for (const Ref<Image>& marker : {teammateHas, enemyHas, respawning})
        if (marker) marker->object.Destroy();
}

bool TeamFlag::IsLocalTeams() const { return teamId == BixelNetworkManager::GetNetworkTeam(); }

void TeamFlag::Announce(const std::string& message) const {
    const Color color = teamId == 1 ? Color::green : Color::blue;
    Match::Get().SpawnNotification(flagIcon, color, color, message);
}

// Carrying

bool TeamFlag::CanBeTakenBy(const Bixel& bixel) const { return bixel.team != teamId && Item::CanBeTakenBy(bixel); }

void TeamFlag::Equip(int id) {
    // The team rule of CanBeTakenBy again, before anything changes, so that a refused call leaves
    // the flag and its countdown as they were.
    if (NetworkView::Find<Bixel>(id)->team == teamId) return Network::RefuseCall();
    Item::Equip(id);
    mainCol->SetTrigger(true);
    mainCol->SetEnabled(true);
    takenSound->Play();
    // Otherwise the countdown would run on in the carrier's hand and end in a ResetFlag call.
    respawnTimer.Stop();
    // Hidden here because OnFrame returns early for the local carrier and would leave it on the
    // screen.
    respawning->object.SetActive(false);
    // With flag 0 in enemy hands, a player of team 0 gets EnemyHas and one of team 1 gets
    // FriendlyHas.
    current = IsLocalTeams() ? FlagState::EnemyHas : FlagState::FriendlyHas;
    Announce(IsLocalTeams() ? "An enemy has your flag!" : "Your team has the flag!");
}

void TeamFlag::SetPosition() { HoldAt(*myBixel->bodyParts.rightHand, gripOffset, gripAngles); }

void TeamFlag::Slice() {
    myBixel->anim->SetTrigger("SwordSwingRight");
    myBixel->ActivateTrigger(*trigger);
    sound->Play();
    // A second swing 0.3 s after the first would otherwise be disarmed by the first one's routine
    // at 0.5 s; now it stays armed until 0.8 s.
    swing.Stop();
    swing = Start(WaitThenReset());
}

Routine TeamFlag::WaitThenReset() {
    co_await Seconds(swingTime);
    trigger->Disarm();
}

void TeamFlag::Drop() {
    Item::Drop();
    mainCol->SetTrigger(false);
    object.SetRotation(initialRot);
    BeginReturn(0);
}

// Return and capture

void TeamFlag::BeginReturn(float lain) {
    current = FlagState::Returning;
    timer = lain;
    // Two routines at once would both add to `timer` and bring the flag home in half the time.
    respawnTimer.Stop();
    respawnTimer = Start(ResetOnDrop());
}

Routine TeamFlag::ResetOnDrop() {
    while (timer < resetTime) {
        timer += Time::Delta();
        // The filler runs down from full: with a resetTime of 10, it stands at 0.6 after 4
        // seconds.
        respawnFiller->SetFill(1 - timer / resetTime);
        co_await NextFrame();
    }
    // The others stay ready, in case the master goes before it has sent this.
    co_await Until([] { return Network::IsMaster(); });
    netView->Call("ResetFlag", To::All);
}

void TeamFlag::ConnectedPlayerLoaded(Player joiner) {
    Item::ConnectedPlayerLoaded(joiner);
    if (current == FlagState::Returning) netView->Call("SyncDropped", joiner, timer);
}

void TeamFlag::SyncDropped(float lain) {
    // A flag already in someone's hand ignores the message. The clamp keeps the wait within one
    // full countdown: 12 seconds with a resetTime of 10 becomes 10, which skips the loop.
    if (!myBixel) BeginReturn(Clamp(lain, 0, resetTime));
}

void TeamFlag::ResetFlag() {
    if (myBixel) return; // taken at the last moment; the master hears of it next
    respawnTimer.Stop();
    object.MoveTo(initialPos, initialRot);
    rb->SetVelocity({});
    current = FlagState::None;
    // ScorePoint comes through here too, so after a capture the flag's own team reads this as well
    // as the score.
    if (IsLocalTeams()) Announce("Your flag has been returned.");
}

void TeamFlag::OnTriggerEnter(Collider& other) {
    if (!myBixel || !myBixel->IsMine()) return;
    const auto home = other.object.GetInParents<TeamFlag>();
    // Touching the other flag counts only while that one is at its base. This also rules out the
    // carried flag itself, whose state is never None in a hand.
    if (home && home->current == FlagState::None) netView->Call("ScorePoint", To::All);
}

void TeamFlag::ScorePoint() {
    pointSound->Play();
    // Placed before the reset below moves the flag, so the effect plays where the capture
    // happened.
    pointEffect->object.SetPosition(object.Position());
    pointEffect->Play();
    // The base version, because TeamFlag::Drop would start a countdown. It must come before
    // ResetFlag, which does nothing while there is a carrier.
    Item::Drop();
    mainCol->SetTrigger(false);
    trigger->Disarm(); // or a swing under way would strike at the flag's base
    ResetFlag();

    Match& game = Match::Get();
    // The team that does not own the flag: 0 gives 1, and 1 gives 0.
    const int scorer = (teamId + 1) % 2;
    if (const auto mode = game.GetCurrentMode()) mode->GetTeamPoint(scorer);
    if (scorer == BixelNetworkManager::GetNetworkTeam())
        game.SpawnNotification(pointIcon, Color::white, Color::white, "Your team scored a point!");
    else
        game.SpawnNotification(otherTeamScored, Color::white, Color::white, "The other team scored a point.");
}

// HUD markers

bool TeamFlag::IsBehind(const SceneObject& camera) const {
    // With the camera at the origin facing (0, 0, 1), a flag at (3, 0, -2) gives -2 and is behind.
    // Such a point has no proper place on the screen, so its marker is hidden.
    return Dot(object.Position() - camera.Position(), camera.Forward()) <= 0;
}

void TeamFlag::ShowMarker(FlagState state) const {
    enemyHas->object.SetActive(state == FlagState::EnemyHas);
    teammateHas->object.SetActive(state == FlagState::FriendlyHas);
    respawning->object.SetActive(state == FlagState::Returning);
}

void TeamFlag::OnFrame() {
    if (current == FlagState::None) return ShowMarker(FlagState::None);
    if (IsHeldByLocalHuman()) return; // its carrier needs no marker for the flag in hand
    const Ref<Camera> camera = Camera::Main();
    if (!camera || IsBehind(camera->object)) return ShowMarker(FlagState::None);
    ShowMarker(current);
    // Follows the carrier while there is one; a loose flag at height 0 gets its marker at height
    // 5.
    const Vec3 spot = myBixel ? myBixel->object.Position() : object.Position() + Vec3::up * markerHeight;
    const Vec3 targetPos = camera->WorldToScreenPoint(spot);
    for (const Ref<Image>& marker : {teammateHas, enemyHas, respawning})
        marker->object.Get<UiRect>()->SetScreenPosition({targetPos.x, targetPos.y});
}

} // namespace tolvenar
