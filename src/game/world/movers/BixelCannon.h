#pragma once

#include "engine/scene/Component.h"
#include "game/world/looks/EffectGroups.h"

namespace tolvenar {

class AudioSource;
class Bixel;

/// Shoots whichever Bixel enters its volume on a high arc to a landing spot. The shot runs on the Bixel's owner.
class BixelCannon : public Component {
public:
    static constexpr float fuseTime = 1;   // seconds
    static constexpr float arcHeight = 45; // above the straight line

    Ref<AudioSource> blast;
    BixelExtensions::ParticleArray fuse, explode;
    Ref<SceneObject> bixelPos; // in the barrel
    Ref<SceneObject> lerpPos;  // where the Bixel's middle lands
    float lerpTime = 3;        // seconds of flight

    void OnTriggerEnter(Collider& other) override;

private:
    Routine JumpUp(Ref<Bixel> myBixel, Vec3 start, Vec3 end);

    List<Ref<Bixel>> passengers;
};

} // namespace tolvenar
