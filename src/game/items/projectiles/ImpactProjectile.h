#pragma once

#include "game/items/triggers/TriggerBixel.h"
#include "game/world/looks/EffectGroups.h"
#include "game/world/pools/DecalPool.h"

namespace tolvenar {

class AudioSource;
class TrailRenderer;

/// A projectile that ends with a splash, a sound and a mark. Each of them is optional.
class ImpactProjectile : public TriggerBixel {
public:
    MultiParticleSystem effect;
    DecalPool decalPool;
    Ref<AudioSource> sound;
    Ref<TrailRenderer> myTrail;

    void EnableMe() override;

protected:
    /// The mark and the splash.
    void ShowEffects();
    void ShowSplash();
    void PlaySound() const;
};

} // namespace tolvenar
