#pragma once

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

namespace tolvenar {

class Outline;
class ParticleSystem;

namespace BixelExtensions {

/// Particle systems that start and stop together.
struct ParticleArray {
    List<Ref<ParticleSystem>> particles;

    void Play() const;
    void Stop() const;
};

/// Outlines that show and hide together.
struct Outlines {
    List<Ref<Outline>> outlines;

    void Enable() const;
    void Disable() const;
};

} // namespace BixelExtensions

/// A group with a holder, which its user activates before playing it.
struct MultiParticleSystem : BixelExtensions::ParticleArray {
    Ref<SceneObject> gameObject;
};

namespace ExtensionMethods {

struct ParticleSystemArray {
    List<Ref<ParticleSystem>> particleSystems;

    void Play() const;
    void Stop() const;
};

/// Every order is equally likely.
template <class T>
void Shuffle(List<T>& alpha) {
    for (int i = 0; i < alpha.Count(); ++i) std::swap(alpha[i], alpha[Random::Range(i, alpha.Count())]);
}

} // namespace ExtensionMethods
} // namespace tolvenar
