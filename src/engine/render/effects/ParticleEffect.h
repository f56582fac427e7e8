#pragma once

#include "engine/core/List.h"
#include "engine/math/Ramp.h"
#include "engine/render/effects/EffectAtlas.h"

namespace tolvenar {

/// One kind of particle, and how it is thrown out. Lengths are world units, whatever the object's scale.
struct Emitter {
    /// Each particle draws its own value from this.
    struct Range {
        float low, high;

        constexpr Range(Number auto value) : Range(value, value) {}
        constexpr Range(Number auto low, Number auto high)
            : low(static_cast<float>(low)), high(static_cast<float>(high)) {}
    };

    enum class Facing {
        Camera,  ///< turned at random
        Upright, ///< to the camera, the right way up
        Motion,  ///< stretched along its path
        Flat,    ///< across the effect's direction
    };

    Speck speck = Speck::Glow;
    Facing facing = Facing::Camera;
    int burst = 0;  // at the start of each round
    float rate = 0; // a second
    Range life = 1;
    Range size = 1;
    Curve growth = 1.f; // the size's factor over a life
    Gradient color;     // over a life
    /// Each particle is also multiplied by one of these.
    List<Color> tints;
    /// From 0, paint that covers, to 1, light that only adds. Pure light is lost against snow.
    float glow = 0;

    Range speed = 0;
    Range angle = {0, 180}; // away from the effect's direction
    float radius = 0;       // how far along its heading a particle starts
    Vec3 area;              // half the size of the box in which particles start
    float gravity = 0;      // negative rises
    float drag = 0;         // a second
    float sway = 0;
    float spin = 0; // degrees a second at most, either way
    /// The particles move with the object, instead of being left behind.
    bool attached = false;
    /// Weather: the burst lasts for good and wraps round `area`, which is centred on the camera.
    bool aroundCamera = false;
};

/// What a `ParticleSystem` shows.
struct ParticleEffect {
    List<Emitter> emitters;
    float duration = 0; // seconds of one round
    bool loop = false;
    Vec3 direction = Vec3::up; // in the object's space

    [[nodiscard]] ParticleEffect Scaled(float factor) const;
    [[nodiscard]] ParticleEffect Toward(Vec3 localDirection) const;
    /// Multiplies the number of particles.
    [[nodiscard]] ParticleEffect Denser(float factor) const;
    /// Starts its particles anywhere in a box of this size.
    [[nodiscard]] ParticleEffect Filling(Vec3 size) const;
    /// Plays again every `seconds` until stopped.
    [[nodiscard]] ParticleEffect Every(float seconds) const;
    /// Ends by itself after `seconds`.
    [[nodiscard]] ParticleEffect Lasting(float seconds) const;
    /// Adds the other's emitters, keeping this one's timing and direction.
    [[nodiscard]] ParticleEffect With(const ParticleEffect& other) const;
};

} // namespace tolvenar
