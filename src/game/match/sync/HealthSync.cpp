#include "game/match/sync/HealthSync.h"

#include "game/characters/Health.h"

namespace tolvenar {
namespace {

/// Long enough that a further hit is unlikely to be under way. One that is causes another restatement.
constexpr float restTime = 1.5f; // seconds
/// Hits that keep coming, as a burn's do, put the restatement off no longer than this.
constexpr float longestPostponement = 4; // seconds

} // namespace

void HealthSync::OnStart() {
    target = object.Get<Health>();
    lastHealth = target->health;
    SetEnabled(!Network::IsOffline());
}

void HealthSync::OnFrame() {
    if (std::exchange(lastHealth, target->health) != target->health) RestateSoon();
}

void HealthSync::RestateSoon() {
    if (!target || !IsEnabled()) return;
    if (!restatement) firstUnstated = Time::Now();
    // Once overdue, the word goes out just after a hit has been counted, when the next one is least likely to be on
    // its way already. A hit that crossed it would be counted everywhere but on the owner's machine.
    const bool overdue = Time::Now() - firstUnstated > longestPostponement;
    restatement.Stop();
    restatement = After(overdue ? 0 : restTime, [this, overdue] {
        Restate();
        if (!overdue) return;
        // A word among the hits can miss the last of them elsewhere, as a burn ticks on each machine by its own clock;
        // one more goes out once they have come to rest.
        firstUnstated = Time::Now();
        restatement = After(restTime, [this] { Restate(); });
    });
}

void HealthSync::Restate() const {
    if (target->IsMine() && !target->dead && target->health > 0) target->Restate();
}

} // namespace tolvenar
