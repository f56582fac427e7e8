#include "game/characters/Health.h"

#include "engine/animation/Animator.h"
#include "engine/ui/FloatingText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/characters/StaticStrings.h"
#include "game/match/Match.h"
#include "game/match/sync/HealthSync.h"

namespace tolvenar {

void Health::DeclareCalls(Calls<Health>& calls) {
    calls.Add("LoseHealth", &Health::ReceiveHit, From::Anyone);
    calls.Add("SyncMe", &Health::ReceiveHealth, From::OwnerOrMaster); // the master, for a joiner who took it over
    calls.Add("RestateHealth", &Health::ReceiveRestatement, From::OwnerOrMaster);
}

void Health::OnCreate() {
    netView = object.Get<NetworkView>();
    // Someone who has come in but is not in the match yet misses this thing's creation.
    if (const Match* match = Match::Find())
        for (const Player& player : Network::Players())
            if (!player.IsLocal() && match->IsJoining(player)) Health::OnPlayerJoinedRoom(player);
}

void Health::KeepViews(SceneObject& body) {
    for (const Ref<NetworkView>& view : body.GetAllInChildren<NetworkView>(Search::All))
        if (&view->object == &body || view->object.Get<Animator>()) view->SetKept(true);
}

void Health::SendHit(int amount, Vec3 position, Vec3 dir, int attacker) const {
    netView->Call("LoseHealth", To::All, amount, position, dir, attacker, hits.NextNumber());
}

void Health::ReceiveHit(int amount, Vec3 position, Vec3 dir, int attacker, int number) {
    const bool overflows = !IsSane(amount) || (IsSane(maxHealth) && !IsSane(health - amount));
    if (overflows || number < 1 || !HitLedger::IsSaneNumber(number)) return Network::RefuseCall();
    RestateSoon();
    const int sender = Network::Sender().Id();
    if (!hits.IsNews(sender, number)) return;
    hits.Count(sender, number);
    if (amount > 0) lastAttacker = attacker;
    const int before = health;
    LoseHealth(amount, position, dir, attacker);
    hits.Took(sender, number, before - health);
}

void Health::RestateSoon() const {
    if (const auto sync = object.Get<HealthSync>()) sync->RestateSoon();
}

void Health::Restate() const { netView->Call("RestateHealth", To::Others, health, hits.Counted()); }

void Health::ReceiveHealth(int value) {
    if (!IsSane(value)) return Network::RefuseCall();
    SyncMe(value);
}

void Health::ReceiveRestatement(int value, List<int> ownersCount) {
    if (!IsSane(value) || !HitLedger::IsSane(ownersCount)) return Network::RefuseCall();
    const int squared = hits.Square(value, ownersCount);
    if (IsSane(squared)) SyncMe(squared);
}

void Health::OnPlayerJoinedRoom(Player joiner) {
    Match* const match = Match::Find();
    if (!match) return;
    // Every machine waits, as the object may change hands while the joiner loads.
    match->WaitForPlayerToLoad(joiner, this, static_cast<float>(syncPriority) * 0.1f, [this, joiner] {
        if (!RepliesTo(joiner)) return;
        ConnectedPlayerLoaded(joiner);
        // However the replay has put the health, the joiner goes on counting hits from where this machine's count is.
        if (object.Get<HealthSync>() && !dead && health > 0 && hits.HasCounted())
            netView->Call("RestateHealth", joiner, health, hits.Counted());
    });
}

void Health::OnOwnerChanged() {
    if (!IsMine() || dead) return;
    // The hit reached this machine before the thing did, and its owner was lost before it could end it.
    if (health <= 0) return LoseHealth(0, {}, {}, lastAttacker != 0 ? lastAttacker : ViewId());
    // This machine's word is now the one that counts, and the last owner's may not have gone out.
    RestateSoon();
}

bool Health::RepliesTo(Player joiner) const {
    return IsMine() || (Network::IsMaster() && !joiner.IsLocal() && netView->Controller() == joiner);
}

void Health::ConnectedPlayerLoaded(Player joiner) {
    if (health > 0 && health != maxHealth) netView->Call("SyncMe", joiner, health);
}

namespace {

float FractionOf(int left, int most) { return InverseLerp(0, static_cast<float>(most), static_cast<float>(left)); }

/// A learner has more health than anyone could count. A blow can take more than is left, which shows as none.
std::string TextOf(int left, int most) {
    return Health::IsSane(most) ? fmt::format("{}{}{}", std::max(left, 0), StaticStrings::slash, most) : "∞";
}

} // namespace

float Health::HealthFraction() const { return FractionOf(health, maxHealth); }

std::string Health::HealthText() const { return TextOf(health, maxHealth); }

void Health::ShowHealth(Ref<Image> bar, Ref<Text> text) const { ShowHealth(bar, text, health); }

void Health::ShowHealth(Ref<Image> bar, Ref<Text> text, int left) const {
    if (bar) bar->SetFill(FractionOf(left, maxHealth));
    if (text) text->text = TextOf(left, maxHealth);
}

void ShowDamageNumber(int amount, Vec3 position, Color color, float rise) {
    static Rng jitter;
    FloatingText::Show({.text = std::to_string(amount),
                        .color = color,
                        .speed = static_cast<float>(jitter.Range(10, 20)),
                        .verticalFactorScale = rise,
                        .verticalPositionOffset = rise,
                        .position = position});
}

} // namespace tolvenar
