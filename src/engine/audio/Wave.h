#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace tolvenar {

/// A frequency that slides through its points, spread evenly over a sound: `440`, or `{200, 900, 300}`.
class Glide {
public:
    Glide(float hertz) : points{hertz} {}
    Glide(std::initializer_list<float> hertz) : points(hertz) {}

    /// The same slide with vibrato; `depth` is a share of the frequency.
    [[nodiscard]] Glide Wobble(float hertz, float depth) const;
    [[nodiscard]] float At(float seconds, float length) const;

private:
    std::vector<float> points;
    float wobbleRate = 0;
    float wobbleDepth = 0;
};

/// Holds samples back by a fixed time.
class DelayLine {
public:
    explicit DelayLine(float seconds);

    [[nodiscard]] float Oldest() const { return line[position]; }
    void Push(float sample);

private:
    std::vector<float> line;
    std::size_t position = 0;
};

/// A room's tail, added to a sound one sample at a time, so that one sound can be heard in two rooms without a copy.
class Room {
public:
    Room(float wet, float size);
    /// The sample with the room's answer to it and to all that came before.
    float operator()(float sample);

private:
    struct Comb {
        DelayLine line;
        float dulled = 0;
    };
    std::vector<Comb> combs;
    std::array<DelayLine, 3> smears;
    float wet;
};

/// The root mean square of the loudest tenth of a second of the samples it is given.
class LoudnessMeter {
public:
    LoudnessMeter();
    void Add(float sample);
    [[nodiscard]] float Loudest() const;

private:
    std::vector<float> window; // the squares of the last tenth of a second, round and round
    std::size_t count = 0;
    double energy = 0, most = 0;
};

/// A mono sound being shaped. Every operation works in place and chains.
class Wave {
public:
    static constexpr int SampleRate = 32000;

    /// Silence of the given length.
    explicit Wave(float seconds);

    std::vector<float> samples;

    [[nodiscard]] float Seconds() const;
    [[nodiscard]] float Peak() const;
    /// The root mean square of the loudest tenth of a second.
    [[nodiscard]] float Loudness() const;

    /// Joins the end to the start: from here on mixes wrap round, and filters and echoes leave no seam.
    Wave& Looped();
    /// Adds `other` from `at` seconds on. What runs past the end is cut, or wraps round in a loop.
    Wave& Mix(const Wave& other, float gain = 1, float at = 0);
    Wave& Gain(float gain);
    /// Scales the peak to 1, so that layers can be balanced by their mix gains alone.
    Wave& Normalise();

    /// A struck sound: rises in `attack` seconds and dies away by the end, the sooner the higher `steepness`.
    Wave& Decay(float steepness = 4, float attack = 0.002f);
    /// A held sound: rises in `attack` seconds and falls in the last `release` seconds.
    Wave& Fade(float attack, float release);
    Wave& Tremolo(float hertz, float depth);

    Wave& LowPass(const Glide& hertz, float resonance = 0.7f);
    Wave& HighPass(const Glide& hertz, float resonance = 0.7f);
    Wave& BandPass(const Glide& hertz, float resonance = 2);
    /// Soft overdrive; 1 is barely heard, 10 is a snarl.
    Wave& Distort(float drive);
    Wave& Echo(float delay, float feedback);
    /// Adds a room's tail. Two slightly different sizes make a stereo pair.
    Wave& Reverb(float wet, float size = 1);

    /// Feeds every sample in turn to `step(sample, index)` and hands what comes out to `take(index, out)`, leaving the
    /// wave as it is. A loop first primes the step with its own end, so that it leaves no seam.
    template <class Step, class Take>
    void Feed(Step&& step, Take&& take) const {
        constexpr std::size_t primingSamples = 3 * SampleRate;
        if (looped)
            for (std::size_t i = samples.size() - std::min(samples.size(), primingSamples); i < samples.size(); ++i)
                step(samples[i], i);
        for (std::size_t i = 0; i < samples.size(); ++i) take(i, step(samples[i], i));
    }

private:
    enum class Band { Low, High, Middle };
    Wave& Filter(Band band, const Glide& hertz, float resonance);
    template <class Step>
    void RunThrough(Step step);
    template <class Level>
    Wave& Shape(Level level);

    bool looped = false;
};

} // namespace tolvenar
