#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace tolvenar {

class AudioSource;
class FlyingBixel;
class ParticleSystem;
class TrailRenderer;

/// Gives a thrown chip or egg one of several looks, one for each hand.
class ChoccyChip : public Component {
public:
    struct ChipParts {
        Ref<SceneObject> chip, effect;
        Ref<ParticleSystem> effectSystem;
        Ref<AudioSource> sound;
        Ref<TrailRenderer> trail;
        Template decal;
    };

    Ref<FlyingBixel> myChip;
    List<ChipParts> chips;

    /// Changes the look in mid-flight.
    void Set(int id);
};

} // namespace tolvenar
