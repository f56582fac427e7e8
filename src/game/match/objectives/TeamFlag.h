#pragma once

#include "game/items/Item.h"

namespace tolvenar {

class BixelBasicTrigger;
class ParticleSystem;

/// A team's flag. The other team scores by carrying it to their own while that one stands at its base, and can swing
/// it on the way.
class TeamFlag : public Item {
public:
    /// As this machine's player sees it; `None` is at its base.
    enum class FlagState { None, EnemyHas, FriendlyHas, Returning };

    int teamId = 0;
    float resetTime = 10; // seconds for which a dropped flag lies
    Vec3 gripAngles{10, -20, -90};
    Picture flagIcon, pointIcon, otherTeamScored;
    /// Markers that follow the flag across the HUD.
    Ref<Image> teammateHas, enemyHas, respawning, respawnFiller;
    Ref<BixelBasicTrigger> trigger;
    Ref<AudioSource> takenSound, pointSound;
    Ref<ParticleSystem> pointEffect;
    FlagState current = FlagState::None;

    static void DeclareCalls(Calls<TeamFlag>& calls);

    bool CanBeTakenBy(const Bixel& bixel) const override;
    void Equip(int id) override;
    void SetPosition() override;
    void UseItem(Vec3) override { Slice(); }
    void Drop() override;
    virtual void Slice();

    void ConnectedPlayerLoaded(Player joiner) override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void ScorePoint();
    void ResetFlag();
    /// For a joiner: the flag has been lying for that many seconds.
    void SyncDropped(float lain);
    void BeginReturn(float lain);
    Routine ResetOnDrop();
    Routine WaitThenReset();
    bool IsLocalTeams() const;
    bool IsBehind(const SceneObject& camera) const;
    void Announce(const std::string& message) const;
    void ShowMarker(FlagState state) const;

    Vec3 initialPos;
    Quat initialRot;
    float timer = 0; // seconds for which it has been lying
    RoutineHandle respawnTimer, swing;
};

} // namespace tolvenar
