#pragma once

#include "engine/render/effects/EffectRenderer.h"
#include "engine/render/effects/ParticleEffect.h"

namespace tolvenar {

/// Shows a particle effect from its object's place. Deactivating the object stops it; particles that were left
/// behind live out their time.
class ParticleSystem : public EffectRenderer {
public:
    ParticleEffect effect;
    Color tint;
    bool playOnEnable = false;

    /// Starts a new round; a loop that is playing just goes on. Does nothing on an inactive object.
    void Play();
    /// Makes no more particles.
    void Stop();
    /// Removes the particles that are out.
    void Clear() { particles.clear(); }
    /// Until stopped, or until the last particle of an effect that does not loop is due to be gone.
    bool IsPlaying() const;
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    void OnEnable() override;
    void OnDisable() override;

private:
    /// Its birth alone: where it is at any age follows from that, so the frame rate never changes an effect.
    struct Particle {
        int emitter;
        float born, life, size, turn, spin;
        Vec3 start, velocity, axis;
        Color tint;
    };

    bool Advance() override;
    void Draw(EffectBatch& batch) const override;
    void EmitDue(int emitterIndex, float from, float to);
    void Emit(int emitterIndex, float born, Vec3 origin);
    void DrawParticle(EffectBatch& batch, const Particle& particle) const;

    std::vector<Particle> particles;
    bool playing = false;
    bool fresh = false; // nothing of this round has been emitted yet
    float startTime = 0;
    float emittedUntil = 0; // seconds since the start
    Vec3 lastOrigin;
};

} // namespace tolvenar
