#pragma once

#include "game/bots/creatures/AIBot.h"

namespace tolvenar {

class BixelBasicTrigger;
class MeshRenderer;

/// Grows to three times its size, and then charges ("Swing"), throws its hat ("TopHat") and hides in a ball of snow
/// that bursts ("Snow").
class KillerSnowMan : public AIBot {
public:
    static constexpr float growth = 3;

    TriggerBixelPool topHatPool;         // of a `BixelBasicTrigger` with a `SnowyHat` and an `Outline`
    Ref<SceneObject> cosmeticHat;        // hidden while the real one flies
    Ref<SceneObject> hatPos, headHatPos; // where that starts and lands
    Ref<MeshRenderer> shield;
    Ref<BixelBasicTrigger> snowCol; // the burst, with its look and sound

    static void DeclareCalls(Calls<KillerSnowMan>& calls);

    /// Wakes it for that team.
    void RPCGrow(int teamId);

    void ConnectedPlayerLoaded(Player joiner) override;
    void OnCreate() override;
    void OnStart() override;

private:
    void PreAttack() override;
    Routine UseAttack(Attack& attack) override;
    void PostAttack(Attack& attack) override;

    Routine Grow();
    void SyncScale(Vec3 scale);
    void StartFighting();
    void DenyHatThrow() { hatThrowDenied = true; }
    Routine ThrowHat(Attack& attack);
    Routine Shield(Attack& attack);

    Vec3 grownScale; // zero until it starts to grow
    float startSpeed = 0;
    bool hatThrowDenied = false;
};

/// The hat in flight: a hit calls the throw off.
class SnowyHat : public Health {
public:
    Ref<KillerSnowMan> mySnowman;

    void LoseHealth(int, Vec3, Vec3, int) override;
    bool IsTargetable() const override { return false; }
};

} // namespace tolvenar
