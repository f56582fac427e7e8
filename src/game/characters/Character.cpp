/*
 * Joins the parts of a playable body, which OnCreate finds on the object, and switches them
 * between a player's control, a bot's and none. Attacks pass through here to be stamped with team,
 * view id and ownership before a trigger goes live. Slows and pooled bursts change shared values
 * for a time, so each has a matching step that puts the old value back. Deaths end in the team's
 * kills, its lives or a challenge's result.
 */
#include "game/characters/Character.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenEffects.h"
#include "game/bots/playable/AIBixel.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/items/Item.h"
#include "game/items/triggers/TriggerBixel.h"
#include "game/match/Match.h"
#include "game/match/MenuManager.h"
#include "game/match/input/InputManager.h"
#include "game/match/input/MouseLook.h"
#include "game/match/modes/GameMode.h"
#include "game/match/network/NetworkSpawner.h"
#include "game/match/sync/RigidbodyMovementSync.h"

namespace tolvenar {

void Character::DeclareCalls(Calls<Character>& calls) {
    calls.Inherit<Health>();
    calls.Add("MakeBot", &Character::MakeBot, From::OwnerOrMaster);
}

void Character::OnCreate() {
    Health::OnCreate();
    rb = object.Get<RigidBody>();
    rbMove = object.Get<RigidbodyMovement>();
    rbSync = object.Get<RigidbodyMovementSync>();
    mouseL = object.Get<MouseLook>();
    agent = object.Get<NavAgent>();
    // Without an input manager in the scene, myInput stays empty.
    if (InputManager::instance) myInput = InputManager::instance->myInput;
    cooldowns.resize(cooldownTimes.size());
    KeepViews(object);
}

void Character::MakeBot(int teamId, int newBotId) {
    isBot = true;
    team = teamId;
    SetBotId(newBotId);
    SetPlayersEyes(false);
    rbMove->SetEnabled(false);
    rbSync->SetBot(true);
    // The body turns kinematic so that physics forces do not compete with the navigation agent,
    // which runs on the owner's machine alone.
    rb->SetKinematic(true);
    agent->SetEnabled(IsMine());
    object.Get<AIPlayableCharacter>()->SetEnabled(true);
    if (initialized) SetEnabled(false);
}

void Character::FreezeForEndScreen() {
    SetEnabled(false);
    object.Get<AIPlayableCharacter>()->Stop();
    mouseL->SetCursorLock(false);
    mouseL->SetEnabled(false);
    rbMove->SetEnabled(false);
    rbSync->SetEnabled(false);
    rb->SetKinematic(true);
    anim->SetInt(StaticStrings::WALKING, 0);
}

void Character::PoseAsWinner(const Pose& spot) {
    object.SetParent(nullptr);
    // The agent's base offset is in the body's own scale: an offset of 1 at scale 2 lifts the body
    // 2 units above the spot.
    object.MoveTo(spot.position + Vec3::up * (agent->baseOffset * object.Scale().y), spot.rotation);
    anim->SetTrigger("Cheer");
}

void Character::SetPlayersEyes(bool on) {
    // Off first in any case: of several cameras and listeners, the one that was enabled last counts.
    for (const bool state : {false, on}) {
        cam->SetEnabled(state);
        audio->SetEnabled(state);
    }
    mouseL->SetEnabled(on);
    if (const auto effects = cam->object.Get<ScreenEffects>(); effects && on)
        effects->profile = Match::Get().GetMapEffectsProfile();
}

bool Character::IsLocalHuman(int viewId) {
    const auto character = NetworkView::Find<Character>(viewId);
    return character && character->IsLocalHuman();
}

int Character::AnimatorViewId() const { return anim->object.Get<NetworkView>()->Id(); }

Vec3 Character::CameraPosition() const { return cam->object.Position(); }

Vec3 Character::CameraForward() const { return cam->object.Forward(); }

SceneObject& Character::GetPooledObject(TriggerBixelPool& pool, Vec3 position, Quat rotation) const {
    return pool.GetTCObject(team, ViewId(), IsMine(), position, rotation);
}

SceneObject& Character::InstantiateProjectile(const Template& projectile, Vec3 position, Quat rotation) const {
    return TriggerBixel::Launch(projectile, team, ViewId(), IsMine(), position, rotation).object;
}

void Character::ActivateTrigger(TriggerBixel& trigger) const { trigger.Arm(team, ViewId(), IsMine()); }

void Character::DeactivateTrigger(TriggerBixel& trigger) const { trigger.Disarm(); }

Routine Character::SimulateProjectile(Lob lob) {
    const float distance = Distance(lob.from, lob.target);
    // This is the launch speed that carries a throw exactly over the distance. At 45 degrees, a
    // pull of 200 and a distance of 50, it is sqrt(50 * 200 / 1) = 100, so about 70.7 forward and
    // up, and the flight takes about 0.71 seconds.
    const float speed = std::sqrt(distance * lob.pgravity / SinDegrees(2 * lob.firingAngle));
    const float forwardSpeed = speed * CosDegrees(lob.firingAngle), upSpeed = speed * SinDegrees(lob.firingAngle);
    // A target at the starting point gives a forward speed of 0. The test avoids dividing 0 by 0,
    // and the burst follows at once.
    const float flightTime = distance > 0 ? distance / forwardSpeed : 0;
    const Quat heading = Quat::LookRotation(lob.target - lob.from);

    lob.hitCircle->SetPosition(lob.target + Vec3::up * 0.5f);
    for (float t = 0; t < flightTime; t += Time::Delta()) {
        // The arc is reckoned along the line to the target, not along the ground, so its height is
        // back at 0 on the target even if that lies higher or lower than the start.
        const Vec3 flown{0, (upSpeed - lob.pgravity * t / 2) * t, forwardSpeed * t};
        lob.projectile->MoveTo(lob.from + heading * flown, heading);
        co_await NextFrame();
    }

    const auto burst = GetPooledObject(objectPools[lob.poolId], lob.target, {}).Get<TriggerBixel>();
    // The burst belongs to a pool and will be used again, so its own scale and damage are noted
    // before this throw changes them.
    const Vec3 usualScale = burst->object.LocalScale();
    const int usualDamage = burst->damage;
    if (lob.scale > 0) {
        burst->object.SetLocalScale(usualScale * lob.scale);
        burst->damage *= lob.dmgIncrease;
    }
    lob.projectile->SetActive(false);
    After(0.25f, [marker = lob.hitCircle] { marker->SetActive(false); });

    // Restoring waits until the burst is disabled, as an earlier reset would shrink and weaken it
    // while it still works.
    co_await Until([burst] { return !burst->IsEnabled(); });
    burst->object.SetLocalScale(usualScale);
    burst->damage = usualDamage;
}

void Character::Slow(float time, float percentage) {
    // Slows multiply, and each divides only its own share out again, so they may end in any order:
    // two of 0.5 give 0.25, and the first to end leaves 0.5. The percentage must not be 0, which
    // no division could undo.
    rbMove->tempSpeedFactor *= percentage;
    slows.RemoveIf([](const RoutineHandle& slow) { return !slow; });
    slows.Add(After(time, [this, percentage] { rbMove->tempSpeedFactor /= percentage; }));
}

void Character::CancelSlows() {
    // The timers must stop before the factor is reset. One of 0.5 still running would later divide
    // 1 by 0.5 and leave the character at double speed.
    for (const RoutineHandle& slow : slows) slow.Stop();
    rbMove->tempSpeedFactor = 1;
}

void Character::RandomPowerUp(int itemId) {
    NetworkView& powerUp = NetworkSpawner::instance->NetworkSpawnPowerUp(itemId, object.Position());
    powerUp.Call("Equip", To::All, ViewId());
    // The HUD icon is for a human's power-up; a bot's driver is told what it holds instead, if it
    // is an AIBixel.
    if (!isBot)
        MenuManager::instance->SetPowerUpIcon(itemId);
    else if (const auto driver = object.Get<AIBixel>())
        driver->SetHeldItem(powerUp.object.Get<Item>());
}

Routine Character::ScaleUp(float scaleAmount, int newHealth, float speed) {
    const Vec3 start = object.LocalScale();
    // The references stay valid because this routine's frame, which holds the start scale and the
    // parameters, outlives the awaited growth.
    co_await Over(2, [&](float t) { object.SetLocalScale(Lerp(start, start * scaleAmount, t)); });
    SetMaxHealth(newHealth);
    rbMove->speed = speed;
    rbMove->UpdateGroundDistance();
    // Redrawing comes last so that the bars show the new maximum.
    RefreshBars();
}

void Character::UpdateInGameStats(const Character& killer) const {
    const auto mode = Match::Get().GetCurrentMode();
    GameMode::Team* const killers = mode ? mode->FindTeam(killer.team) : nullptr;
    if (!killers) return;
    // An enemy's kill adds one to the killer's team and a suicide takes one away. Death by a team
    // mate changes nothing.
    if (killer.team != team)
        killers->GotKill();
    else if (&killer == this)
        killers->LoseKill();
}

void Character::CountDeathInMatch() const {
    Match& game = Match::Get();
    // A challenge is asked about first, so its deaths never cost a team life: a bot's completes an
    // objective, a player's fails the challenge.
    if (partOfChallenge)
        isBot ? game.CompleteChallengeObjective() : game.CompleteChallenge(false);
    else if (!isTutorial)
        game.LoseTeamLife(team);
}

} // namespace tolvenar
