#pragma once

#include "engine/scene/Component.h"
#include "net/client/Calls.h"

namespace tolvenar {

class MeshRenderer;
class NetworkView;

/// Grommel's shield, which turns from green to red as it wears. It shares his view, and is up while it is enabled.
class SantaShield : public Component {
public:
    int startHealth = 20, instaChargeAmount = 5;
    int chargeRate = 2;  // per second
    float breakTime = 5; // seconds
    Ref<NetworkView> netView;
    Ref<MeshRenderer> mesh;
    int currentHealth = 0;

    static void DeclareCalls(Calls<SantaShield>& calls);

    /// After `time` seconds down, the shield mends until it is whole or raised again.
    Routine RechargeHealth(float time);

    void OnCreate() override { SyncHealth(startHealth); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void LoseShieldHealth(int toLose);
    void SyncHealth(int newHealth);

    bool recharging = false;
};

} // namespace tolvenar
