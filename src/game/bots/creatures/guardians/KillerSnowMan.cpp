/*
 * Keeps the snowman disabled until he is given a team, grows him, and then runs his attacks.
 * `grownScale` guards the growth: while it is zero he has not begun, and whichever of `RPCGrow`
 * and `SyncScale` sets it first shuts out the other. Both paths end in `StartFighting`. A hit on
 * the flying hat goes through the snowman's owner to all machines, where `hatThrowDenied` ends the
 * outward flight.
 */
#include "game/bots/creatures/guardians/KillerSnowMan.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "game/items/triggers/TimedTriggers.h"

namespace tolvenar {
namespace {

constexpr int challengeTeam = 1;
constexpr float growTime = 1, growSlide = 20;
constexpr float hatWindUp = 0.45f, hatOutTime = 2, hatBackTime = 1, hatSwelling = 2;
constexpr float shieldTime = 3;

} // namespace

void KillerSnowMan::DeclareCalls(Calls<KillerSnowMan>& calls) {
    calls.Inherit<AIBot>();
    calls.Add("DenyHatThrow", &KillerSnowMan::DenyHatThrow, From::Owner);
    calls.Add("SyncMe", &KillerSnowMan::SyncScale, From::Owner);
}

void KillerSnowMan::OnCreate() {
    AIBot::OnCreate();
    SetEnabled(false);
    // Kept before any charge has changed it; `PostAttack` goes back to it after a swing.
    startSpeed = agent->speed;
    anim->SetInt("Walking", 1);
}

void KillerSnowMan::OnStart() {
    AIBot::OnStart();
    if (partOfChallenge) RPCGrow(challengeTeam);
}

void KillerSnowMan::RPCGrow(int teamId) {
    // A second call would multiply the scale again, from 3 to 9 times the first size.
    if (dead || grownScale != Vec3::zero) return;
    SetTeam(teamId);
    // Set before the growth starts, so a joiner who arrives halfway is told the final size.
    grownScale = object.LocalScale() * growth;
    Start(Grow());
}

Routine KillerSnowMan::Grow() {
    SetEnabled(false);
    DisableForAttack(true);
    anim->SetTrigger("grow");
    const Vec3 from = object.Position(), small = object.LocalScale();
    // Slides 20 units forward, and rises by the agent's offset times the gain in scale: with an
    // offset of 0.5, growing from 1 to 3 lifts him by 1.
    const Vec3 to = from + object.Forward() * growSlide + Vec3::up * (agent->baseOffset * (grownScale.y - small.y));
    co_await Over(growTime, [&](float t) {
        object.SetPosition(Lerp(from, to, t));
        object.SetLocalScale(Lerp(small, grownScale, t));
    });
    StartFighting();
}

void KillerSnowMan::SyncScale(Vec3 scale) {
    // Takes only a scale that is equal on all axes, above 0 and at most 3 * 3 = 9, which leaves
    // room for a snowman that was placed at up to three times unit size.
    if (scale.x <= 0 || scale.x > growth * growth || scale != Vec3::one * scale.x) return Network::RefuseCall();
    // One that has begun to grow here keeps its own size and is not started twice.
    if (grownScale != Vec3::zero || !object.IsActive()) return;
    grownScale = scale;
    object.SetLocalScale(scale);
    StartFighting();
}

void KillerSnowMan::StartFighting() {
    AIBot::OnCreate(); // measures the new size
    DisableForAttack(false);
    SetEnabled(true);
    Start(SetAttackCooldown());
}

void KillerSnowMan::ConnectedPlayerLoaded(Player joiner) {
    AIBot::ConnectedPlayerLoaded(joiner);
    if (grownScale != Vec3::zero) netView->Call("SyncMe", joiner, grownScale);
}

void KillerSnowMan::PreAttack() {
    if (CurrentAttack().name == "Swing") Charge(startSpeed);
    AIBot::PreAttack();
}

void KillerSnowMan::PostAttack(Attack& attack) {
    if (attack.name == "Swing") agent->speed = startSpeed;
    AIBot::PostAttack(attack);
}

Routine KillerSnowMan::UseAttack(Attack& attack) {
    if (attack.name == "TopHat") return ThrowHat(attack);
    if (attack.name == "Snow") return Shield(attack);
    return AIBot::UseAttack(attack);
}

Routine KillerSnowMan::ThrowHat(Attack& attack) {
    currentAttackState = -1;
    // Cleared for each throw, or a hit on the last hat would end this one at once.
    hatThrowDenied = false;
    anim->SetTrigger("hat");
    co_await Seconds(hatWindUp);

    cosmeticHat->SetActive(false);
    const Vec3 start = hatPos->Position();
    SceneObject& hat = GetPooledObject(topHatPool, start, {});
    hat.Get<SnowyHat>()->mySnowman = this;
    hat.Get<SnowyHat>()->team = team;
    hat.SetParent(object); // so that it goes when the snowman does
    hat.Get<Outline>()->SetEnabled(true);
    // Read after the change of parent, since the scale is local and the sizes below are all set
    // under the snowman.
    const Vec3 small = hat.LocalScale();
    // The end point is the enemy's present position, so the hat homes in: at `t` 0.5 it is halfway
    // from the start to wherever the enemy is now. Without an enemy it stops moving but goes on
    // swelling.
    for (float t = 0; t < 1 && !hatThrowDenied; t += Time::Delta() / hatOutTime) {
        if (currentEnemy) hat.SetPosition(Lerp(start, currentEnemy->object.Position(), t));
        hat.SetLocalScale(Lerp(small, small * hatSwelling, t));
        co_await NextFrame();
    }

    if (hatThrowDenied) hat.Get<TriggerBixel>()->mine = false;
    hat.Get<Outline>()->SetEnabled(false);
    // A hit can end the way out at any point, so the way back starts from the place and size
    // reached: at `t` 0.5 that is 1.5 times the first size.
    const Vec3 middle = hat.Position(), large = hat.LocalScale();
    co_await Over(hatBackTime, [&](float t) {
        // Read anew each frame, as the head may move while the hat returns.
        hat.SetPosition(Lerp(middle, headHatPos->Position(), t));
        hat.SetLocalScale(Lerp(large, small, t));
    });
    hat.Destroy();
    cosmeticHat->SetActive(true);
    PostAttack(attack);
}

Routine KillerSnowMan::Shield(Attack& attack) {
    currentAttackState = -1;
    DisableForAttack(attack.disableMovement);
    if (attack.sound) attack.sound->Play();
    anim->SetInt("Walking", 0);
    shield->object.SetActive(true);
    // `t` runs from 0 to 1 in three seconds, so `t * shieldTime` counts seconds: the shield fades
    // in during the first and is opaque for the other two.
    co_await Over(shieldTime, [this](float t) { shield->OwnMaterial().color.a = std::min(1.f, t * shieldTime); });
    shield->object.SetActive(false);
    // Bursts only once the shield has been hidden.
    snowCol->Activate(team, ViewId(), IsMine());
    PostAttack(attack);
    anim->SetInt("Walking", 1);
}

// The hat takes no damage itself. Only the snowman's owner passes the hit on, as `DenyHatThrow` is
// accepted from the owner alone.
void SnowyHat::LoseHealth(int, Vec3, Vec3, int) {
    if (mySnowman && mySnowman->IsMine()) mySnowman->netView->Call("DenyHatThrow", To::All);
}

} // namespace tolvenar
