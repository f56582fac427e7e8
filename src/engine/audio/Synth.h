#pragma once

#include "engine/audio/Wave.h"

/// The raw materials of every sound. Each gives the same samples every time, peaking near 1.
namespace tolvenar::synth {

Wave Sine(const Glide& hertz, float seconds);
Wave Triangle(const Glide& hertz, float seconds);
Wave Square(const Glide& hertz, float seconds);
Wave Saw(const Glide& hertz, float seconds);
Wave Noise(float seconds);
/// Sparse random ticks: fire, crumbs, breaking ice.
Wave Crackle(float ticksPerSecond, float seconds);

/// One ringing mode of a struck body.
struct Overtone {
    float ratio = 1; // to the struck pitch
    float gain = 1;
    float life = 1; // share of the sound's length
};
Wave Struck(float hertz, float seconds, std::initializer_list<Overtone> overtones);
Wave Bell(float hertz, float seconds);
/// A plucked string; `brightness` runs from 0 (felt) to 1 (wire).
Wave Pluck(float hertz, float seconds, float brightness = 0.5f);

/// The two resonances of a mouth, in hertz.
struct Vowel {
    float low;
    float high;
};
inline constexpr Vowel ah{750, 1200}, eh{550, 1850}, ee{300, 2300}, oh{470, 820}, oo{320, 750};
/// A voice that moves from one vowel to another. `breath` is the share of air in it.
Wave Voice(const Glide& hertz, float seconds, Vowel from, Vowel to, float breath = 0.1f);

} // namespace tolvenar::synth
