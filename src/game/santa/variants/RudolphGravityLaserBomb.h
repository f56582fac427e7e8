#pragma once

#include "game/santa/kit/SantaBullet.h"

namespace tolvenar {

/// Opens a globe of gravity where it hits, which then drags the Bixels around into its middle.
class RudolphGravityLaserBomb : public SantaMissile {
public:
    TriggerBixelPool impactPool; // its template carries a `GravityPull`
    TriggerBixelPool pullTriggerPool;

private:
    void Explode() override;
};

} // namespace tolvenar
