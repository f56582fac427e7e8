/*
 * Handles a Santa's damage, burning, frost and death. LoseHealth lowers the health, and the owner
 * alone answers zero health with a Die call to all, so the machines agree on the death. Burn and
 * Ice set counters that one running routine each works off, and burning feeds its ticks back
 * through LoseHealth. Die records the kill, switches off input, movement and sync, and leaves the
 * body to physics.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/bots/playable/AIPlayableCharacter.h"
#include "game/characters/KillLedger.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/match/Match.h"
#include "game/match/input/MouseLook.h"
#include "game/match/sync/RigidbodyMovementSync.h"
#include "game/santa/Santa.h"
#include "game/screens/hud/SpectateCam.h"

namespace tolvenar {
namespace {

constexpr std::string_view verbs[] = {"crumbled", "crunched", "crushed", "slain", "spoiled",
                                      "served",   "exectued", "pwned",   "owned"};
constexpr KillRules killRules{.score = 500,
                              .selfKillPenalty = 0,
                              .killStat = "SantaKOs",
                              .botName = "Santa bot",
                              .killLog = "got a kill",
                              .verbs = verbs};

constexpr float burnInterval = 0.5f;
constexpr float icedSpeed = 0.3f; // of the usual
constexpr float toppleSpeed = 1;  // radians per second

} // namespace

void Santa::LoseHealth(int amount, Vec3 position, Vec3, int attacker) {
    health -= amount;
    ShowBars();
    if (dead) return;
    if (amount > 0 && !IsLocalHuman()) anim->SetTrigger("Hit");
    // Burning names the Santa itself as attacker, so its ticks earn no score, show no damage
    // number and do not turn a bot against anyone.
    if (const auto source = NetworkView::Find<Character>(attacker); source && source != this) {
        if (source->IsLocalHuman()) ShowDamageNumber(amount, position, Color::red, 2);
        if (isBot) bot->PossiblySwitchTarget(source);
        AddScore(*source, amount);
    }
    if (health <= 0 && IsMine()) netView->Call("Die", To::All, attacker);
}

void Santa::SyncMe(int value) {
    health = value;
    ShowBars();
}

void Santa::ShowBars() const {
    ShowHealth(healthBar, healthText);
    ShowHealthOnHud();
}

void Santa::Die(int attacker) {
    // Several hits can each send Die before the first one arrives. The later calls end here, so
    // the kill is recorded once.
    if (std::exchange(dead, true)) return;
    Match::Get().RemoveCharacter(this);
    // The line comes first, and then, for a death by the environment, what the feed says of it.
    if (!NetworkView::Find<Character>(attacker)) Log::Info("COULDNT UPDATE IN GAME STATS");
    RecordKill(*this, attacker, killRules);
    if (IsLocalHuman()) {
        SetDetected(nullptr);
        mouseL->SetCursorLock(false);
        if (const auto spectator = cam->object.Get<SpectateCam>(); spectator && !Network::IsOffline()) {
            ShowFullBody(true);
            spectator->SetEnabled(true);
            spectator->MakeSpectateCam();
        }
    }

    PutDown();
    SetEnabled(false);
    bot->Stop();
    mouseL->SetEnabled(false);
    rbMove->SetEnabled(false);
    rbSync->SetEnabled(false);
    healthBar->object.Parent()->SetActive(false);
    anim->SetInt(StaticStrings::WALKING, 0);
    Start(Over(0.5f, [this](float t) { anim->SetLayerWeight(deathLayer, t); }));
    // Initialize made the copies kinematic and held them to the synced pose. With the sync off,
    // each machine has to topple the body by itself.
    rb->SetConstraints(Freeze::None);
    rb->SetKinematic(false);
    rb->SetAngularVelocity(-object.Right() * toppleSpeed);
    CountDeathInMatch();
}

void Santa::Burn(int burns) {
    if (burns < 0 || burns > mostStatusCount) return Network::RefuseCall();
    // The new count replaces the old one: with 2 ticks left, a burn of 5 makes it 5, not 7. A
    // fresh burn of 4 costs 4 health over 2 seconds.
    burnCount = burns;
    if (!burning) burning = Start(Burning());
}

Routine Santa::Burning() {
    burnEffect.Play();
    while (burnCount > 0 && !dead) {
        co_await Seconds(burnInterval);
        --burnCount;
        LoseHealth(1, object.Position(), {}, ViewId());
    }
    burnEffect.Stop();
}

void Santa::Ice(int ices) {
    if (ices < 0 || ices > mostStatusCount) return Network::RefuseCall();
    // The longer frost wins and the two do not add up: with 3 seconds left, a new 2 leaves it at
    // 3.
    iceCount = std::max(iceCount, ices);
    if (!iced) iced = Start(Iced());
}

Routine Santa::Iced() {
    iceEffect.Play();
    // Multiplied in here and divided out below, so changes that others make to the factor
    // meanwhile survive. The wait has to run to its end, or the Santa would stay at 0.3 of its
    // speed.
    rbMove->tempSpeedFactor *= icedSpeed;
    for (; iceCount > 0; --iceCount) co_await Seconds(1);
    rbMove->tempSpeedFactor /= icedSpeed;
    iceEffect.Stop();
}

} // namespace tolvenar
