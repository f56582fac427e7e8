/*
 * Derives new particle effects from existing ones: each method returns a changed copy and leaves
 * its source as it was, so calls can be chained.
 */
#include "engine/render/effects/ParticleEffect.h"

namespace tolvenar {
namespace {

ParticleEffect WithEach(ParticleEffect effect, const auto& change) {
    for (Emitter& emitter : effect.emitters) change(emitter);
    return effect;
}

} // namespace

// Speed and gravity scale with the sizes while life, drag and rate stay, so paths keep their shape
// and timing.
ParticleEffect ParticleEffect::Scaled(float factor) const {
    return WithEach(*this, [factor](Emitter& emitter) {
        for (float* length : {&emitter.size.low, &emitter.size.high, &emitter.speed.low, &emitter.speed.high,
                              &emitter.radius, &emitter.gravity, &emitter.sway})
            *length *= factor;
        emitter.area *= factor;
    });
}

ParticleEffect ParticleEffect::Toward(Vec3 localDirection) const { return {emitters, duration, loop, localDirection}; }

// Rounding up keeps small bursts alive: 3 at a factor of 0.5 gives 2, and 1 at 0.1 still gives 1.
ParticleEffect ParticleEffect::Denser(float factor) const {
    return WithEach(*this, [factor](Emitter& emitter) {
        emitter.burst = static_cast<int>(std::ceil(static_cast<float>(emitter.burst) * factor));
        emitter.rate *= factor;
    });
}

// An emitter's area is a half size, so a box 10 wide is stored as 5.
ParticleEffect ParticleEffect::Filling(Vec3 size) const {
    return WithEach(*this, [size](Emitter& emitter) { emitter.area = size / 2; });
}

ParticleEffect ParticleEffect::Every(float seconds) const { return {emitters, seconds, true, direction}; }

ParticleEffect ParticleEffect::Lasting(float seconds) const { return {emitters, seconds, false, direction}; }

ParticleEffect ParticleEffect::With(const ParticleEffect& other) const {
    ParticleEffect both = *this;
    both.emitters.insert(both.emitters.end(), other.emitters.begin(), other.emitters.end());
    return both;
}

} // namespace tolvenar
