#pragma once

#include "engine/render/Material.h"
#include "game/bots/creatures/AIBot.h"

namespace tolvenar {

class Bunny;

/// Hatches from a Bunny's egg and pecks for its side. It lies where it dies until it is hatched again.
class ChickenAI : public AIBot {
public:
    Ref<Bunny> myBunny; // absent for a free chicken
    SharedMaterial myEgg;
    List<Ref<Collider>> colliders;

    static void DeclareCalls(Calls<ChickenAI>& calls);

    void Activate(int teamId, Vec3 position, Quat rotation);
    void SetViewId(int id) const { object.Get<NetworkView>()->SetId(id); }
    bool IdWasSet() const { return object.Get<NetworkView>()->Id() != 0; }
    void DieChicken();

    void ConnectedPlayerLoaded(Player joiner) override;
    void OnCreate() override;

private:
    void Die() override;
    void SetSolid(bool solid) const;
};

} // namespace tolvenar
