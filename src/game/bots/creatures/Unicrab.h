#pragma once

#include "game/bots/creatures/AIBot.h"

namespace tolvenar {

class MeshRenderer;

/// A crab with a horn. It walks its round on nobody's side, pinches whoever it meets, and stays where it dies.
class Unicrab : public AIBot {
public:
    Ref<MeshRenderer> craboli; // the horn
    List<Ref<SceneObject>> wanderPoints;
    List<Ref<Collider>> cols;

    static void DeclareCalls(Calls<Unicrab>& calls);

    /// Its horn has been taken.
    void SetHorned();
    bool WasHorned() const { return horned; }

    void ConnectedPlayerLoaded(Player joiner) override;
    void OnCreate() override;

private:
    void NewWanderPoint() override;
    void Die() override;
    void SetDead();

    int curWanderPoint = 0;
    bool horned = false;
};

} // namespace tolvenar
