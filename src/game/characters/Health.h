#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "game/characters/HitLedger.h"
#include "net/client/Network.h"
#include "net/client/NetworkView.h"

namespace tolvenar {

class Image;
class Text;

/// Anything that can be hit, belongs to a team, and must be brought up to date for a player who joins mid-match.
class Health : public Component, public NetworkListener {
public:
    static constexpr int noTeam = -1, neutralTeam = -10;
    /// Attacker ids that name no view.
    static constexpr int noAttacker = -1, environment = -10;

    int syncPriority = 5; // tenths of a second between a joiner's map load and this object's replay
    bool dead = false;
    int team = noTeam;
    int health = 10, maxHealth = 10;
    Ref<NetworkView> netView;

    static void DeclareCalls(Calls<Health>& calls);

    /// A hit, on every machine; a negative amount heals. `attacker` is a view id.
    virtual void LoseHealth(int amount, Vec3 position, Vec3 dir, int attacker) = 0;
    virtual void SyncMe(int value) { health = value; }
    /// On the owner: sends the joiner whatever recreates this object's state.
    virtual void ConnectedPlayerLoaded(Player joiner);
    /// On a machine that took the thing over after another had replayed it to a joiner who may not have it yet.
    virtual void TakenOverWhileJoining(Player /*joiner*/) {}

    /// Has every machine run `LoseHealth`.
    void SendHit(int amount, Vec3 position, Vec3 dir, int attacker) const;
    /// On the owner: tells the others its health, which each squares with the hits that crossed the word.
    void Restate() const;
    /// Has the owner restate the health once it has come to rest, after a change that may have gone otherwise on
    /// another machine, also where it changed nothing here.
    void RestateSoon() const;

    /// Worth a bot's attention.
    virtual bool IsTargetable() const { return !dead; }
    bool IsMine() const { return netView && netView->IsMine(); }
    /// Whether this machine brings `joiner` up to date: the owner does, or the master once the joiner has taken the
    /// thing over before its replay, as the joiner cannot tell itself what it missed while it loaded.
    bool RepliesTo(Player joiner) const;
    int ViewId() const { return netView->Id(); }
    void SetMaxHealth(int value) { health = maxHealth = value; }
    float HealthFraction() const;
    /// Such as "7/10".
    std::string HealthText() const;

    /// Whether a number of hit points from another machine is small enough to calculate with.
    static bool IsSane(int points) { return points > -1'000'000 && points < 1'000'000; }

    void SetPartOfChallenge() { partOfChallenge = true; }
    bool IsPartOfChallenge() const { return partOfChallenge; }

    void OnCreate() override;
    void OnPlayerJoinedRoom(Player joiner) override;
    /// The machine that takes a thing over states its health, or ends it if its last hit came first and nobody saw
    /// it to its end.
    void OnOwnerChanged() override;

protected:
    /// A character or a creature is played by one machine alone: nobody else may take over its body or its animator.
    static void KeepViews(SceneObject& body);
    /// Either widget may be absent.
    void ShowHealth(Ref<Image> bar, Ref<Text> text) const;
    /// The same for an amount other than what the body has.
    void ShowHealth(Ref<Image> bar, Ref<Text> text, int left) const;
    /// Whether a hit has been dealt here, which a health that a late word sets afresh would undo.
    bool HasTakenHits() const { return hits.HasCounted(); }
    /// Runs a hit of nothing, which redraws every bar.
    void RefreshBars() { LoseHealth(0, {}, {}, ViewId()); }

    bool partOfChallenge = false;

private:
    void ReceiveHealth(int value);
    void ReceiveRestatement(int value, List<int> ownersCount);
    void ReceiveHit(int amount, Vec3 position, Vec3 dir, int attacker, int number);

    HitLedger hits;
    int lastAttacker = 0; // a view id
};

/// Lets a damage number float up from `position`; `rise` scales how high.
void ShowDamageNumber(int amount, Vec3 position, Color color = Color::red, float rise = 3);

} // namespace tolvenar
