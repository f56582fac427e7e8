#pragma once

#include "game/bots/creatures/AIBot.h"

namespace tolvenar {

class ShipAnimation;

/// The main ghost haunts the wreck on nobody's side, until the ghost sword strikes it and calls up the ship. The
/// others are that ship's crew, and are used again and again.
class GhostBixel : public AIBot {
public:
    static constexpr int fadeLayer = 6; // of its animator

    bool isTheMainGhost = false;
    Ref<ShipAnimation> shipwreck; // which also answers joiners for the main ghost, once that is gone
    List<Ref<Collider>> cols;

    static void DeclareCalls(Calls<GhostBixel>& calls);

    /// The sword has struck it.
    bool WasHorned() const { return sworded; }

    void ConnectedPlayerLoaded(Player joiner) override;
    void OnCreate() override;

private:
    void Die() override;
    void EnableMe() override;
    void SetDead();
    void SetSworded(int strikersTeam);
    bool CouldBeStruckBy(const Player& sender, int strikersTeam) const;
    void SetSolid(bool solid);
    Routine Fade();

    bool sworded = false;
    RoutineHandle fading;
};

/// Sails its circuit whoever hits it, and sends out ghosts.
class GhostShipBot : public AIBot {
public:
    int maxGhosts = 5; // alive at once
    int ghostId = 0;   // their `aiSpawnId`
    List<Ref<SceneObject>> wanderPoints;

    /// The crew that is alive now, whichever machine launched it.
    static List<Ref<GhostBixel>> SpawnedGhostBixels();

    void PossiblySwitchTarget(Ref<Health>) override {}
    void OnCreate() override;

private:
    void NewWanderPoint() override;
    Routine LaunchGhosts();
    void SpawnBixel() const;

    int curWanderPoint = 0;
};

} // namespace tolvenar
