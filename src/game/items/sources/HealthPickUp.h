#pragma once

#include "game/world/looks/EffectGroups.h"
#include "net/client/Calls.h"

namespace tolvenar {

class AudioSource;
class NetworkView;

/// Heals the first Bixel that runs into it, and is then away for a while.
class HealthPickUp : public Component {
public:
    static constexpr int healing = 5;

    float disableTime = 10; // seconds
    BixelExtensions::ParticleArray partsToDisable;
    List<Ref<SceneObject>> thingsToDisable;
    MultiParticleSystem effect; // as it heals
    Ref<AudioSource> sound;
    Ref<Collider> mainCol;
    Ref<NetworkView> netView;

    static void DeclareCalls(Calls<HealthPickUp>& calls);

    void OnTriggerEnter(Collider& other) override;

private:
    void BixelHitMe(int viewId);
    void SetReady(bool ready);
};

} // namespace tolvenar
