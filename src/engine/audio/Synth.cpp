/*
 * Makes raw sounds sample by sample. The pitched forms share `Oscillate`, which turns a glide into
 * a running phase and hands it to a small shape function. Noise and crackle draw on a generator
 * seeded by their length. The struck, plucked and sung sounds are built from these by mixing,
 * decaying and filtering, and are normalised at the end, so that the gains within them matter only
 * relative to each other.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace tolvenar::synth {

namespace {

/// Sound has its own random numbers, so that it can be made on any thread and never disturbs a seeded match.
class Hiss {
public:
    explicit Hiss(size_t seed) : engine(static_cast<unsigned>(seed) * 2654435761U) {}
    /// From -1 to 1.
    float Next() { return static_cast<float>(engine()) / static_cast<float>(std::minstd_rand::max()) * 2 - 1; }

private:
    std::minstd_rand engine;
};

/// Runs `form(phase, phaseStep)` along a glide; a phase goes from 0 to 1.
template <class Form>
Wave Oscillate(const Glide& hertz, float seconds, Form form) {
    constexpr size_t retuneEvery = 8; // samples
    Wave wave(seconds);
    double phase = 0;
    float step = 0;
    for (size_t i = 0; i < wave.samples.size(); ++i) {
        // The step is in cycles per sample. Working out the glide is costly beside one sample, so
        // the pitch is held for 8 of them.
        if (i % retuneEvery == 0) step = hertz.At(static_cast<float>(i) / Wave::SampleRate, seconds) / Wave::SampleRate;
        wave.samples[i] = form(static_cast<float>(phase), step);
        phase += step;
        // Keeps the fraction instead of starting from 0, which would bend the pitch: 0.95 plus a
        // step of 0.1 goes on at 0.05.
        phase -= std::floor(phase);
    }
    return wave;
}

/// A ramp whose drop is rounded over two samples, which keeps most aliasing out.
float Ramp(float phase, float step) {
    // Both sides of the drop are bent to meet at 0. With a step of 0.1, phase 0.95 gives 0.65
    // instead of 0.9, and phase 0.05 gives -0.65 instead of -0.9.
    float rounding = 0;
    if (phase < step)
        rounding = -(1 - phase / step) * (1 - phase / step);
    else if (phase > 1 - step)
        rounding = (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 2 * phase - 1 - rounding;
}

} // namespace

Wave Sine(const Glide& hertz, float seconds) {
    return Oscillate(hertz, seconds,
                     [](float phase, float) { return std::sin(2 * std::numbers::pi_v<float> * phase); });
}

Wave Triangle(const Glide& hertz, float seconds) {
    return Oscillate(hertz, seconds, [](float phase, float) { return 1 - 4 * std::abs(phase - 0.5f); });
}

Wave Square(const Glide& hertz, float seconds) {
    return Oscillate(hertz, seconds, [](float phase, float step) {
        // Two ramps half a cycle apart differ by a constant: -1 in the first half and 1 in the
        // second. Each brings its own rounded drop, so both edges are smooth.
        return Ramp(phase, step) - Ramp(phase < 0.5f ? phase + 0.5f : phase - 0.5f, step);
    });
}

Wave Saw(const Glide& hertz, float seconds) { return Oscillate(hertz, seconds, Ramp); }

Wave Noise(float seconds) {
    Wave wave(seconds);
    // Two noises of the same length are therefore identical, and mixing them makes one louder
    // noise, not a denser one.
    Hiss hiss(wave.samples.size());
    std::ranges::generate(wave.samples, [&] { return hiss.Next(); });
    return wave;
}

Wave Crackle(float ticksPerSecond, float seconds) {
    constexpr float tickFalloff = 0.98f; // per sample
    Wave wave(seconds);
    Hiss hiss(wave.samples.size());
    float level = 0.5f;
    for (float& sample : wave.samples) {
        // The share of draws below this limit equals the limit itself, which gives
        // `ticksPerSecond` ticks on average.
        if (std::abs(hiss.Next()) < ticksPerSecond / Wave::SampleRate)
            level = 0.2f + 0.8f * std::abs(hiss.Next() * hiss.Next());
        sample = hiss.Next() * level;
        level = std::max(level * tickFalloff, 1e-6f);
    }
    return wave;
}

Wave Struck(float hertz, float seconds, std::initializer_list<Overtone> overtones) {
    Wave wave(seconds);
    for (const Overtone& overtone : overtones)
        if (hertz * overtone.ratio < Wave::SampleRate * 0.45f)
            wave.Mix(Sine(hertz * overtone.ratio, seconds * overtone.life).Decay(), overtone.gain);
    return wave.Normalise();
}

Wave Bell(float hertz, float seconds) {
    // The second tone lies so close to the first that they beat: at 440 hertz it is 441.32, a slow
    // swell of about 1.3 a second.
    return Struck(hertz, seconds,
                  {{1, 1, 1},
                   {1.003f, 0.3f, 0.9f},
                   {2, 0.35f, 0.7f},
                   {3.01f, 0.2f, 0.45f},
                   {4.17f, 0.16f, 0.25f},
                   {5.43f, 0.1f, 0.15f}});
}

// A string's harmonics, plucked near one end. The higher they are, the sooner they die.
Wave Pluck(float hertz, float seconds, float brightness) {
    constexpr float pluckedAt = 0.19f; // share of the string's length
    Wave wave(seconds);
    for (int harmonic = 1; harmonic <= 10; ++harmonic) {
        const auto n = static_cast<float>(harmonic);
        if (hertz * n > Wave::SampleRate * 0.45f) break;
        // The exponent runs from 2.3 at brightness 0 to 0.8 at 1, so the second harmonic is
        // divided by about 4.9 or by 1.7.
        const float gain = std::sin(std::numbers::pi_v<float> * n * pluckedAt) / std::pow(n, 2.3f - 1.5f * brightness);
        wave.Mix(Sine(hertz * n, seconds / (0.7f + 0.3f * n)).Decay(), gain);
    }
    return wave.Normalise();
}

Wave Voice(const Glide& hertz, float seconds, Vowel from, Vowel to, float breath) {
    Wave throat = Saw(hertz, seconds).Gain(1 - breath).Mix(Noise(seconds), breath);
    Wave mouth = Wave(throat).BandPass({from.low, to.low}, 5);
    mouth.Mix(Wave(throat).BandPass({from.high, to.high}, 7), 0.8f);
    mouth.Mix(Wave(throat).BandPass(2700, 8), 0.25f);
    // Filters work in place. The bands above each took a copy of the throat, and only this last
    // use may change it.
    return mouth.Mix(throat.LowPass(300), 0.2f).Normalise();
}

} // namespace tolvenar::synth
