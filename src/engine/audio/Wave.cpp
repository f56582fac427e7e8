/*
 * Holds the sample-level tools behind every `Wave`: building, mixing, shaping and filtering. Plain
 * envelopes go through `Shape`, which multiplies each sample by a level for its time. Effects with
 * a memory go through `RunThrough`, which feeds them the samples in order. The methods change the
 * wave in place and return it, so calls can be chained and their order is heard. None of them
 * changes its length.
 */
#include "engine/audio/Wave.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tolvenar {

namespace {

constexpr float turn = 2 * std::numbers::pi_v<float>;
/// Keeps feedback paths out of the denormal range, where arithmetic crawls.
constexpr float noiseFloor = 1e-15f;

// Rounds to the nearest sample. A negative time counts as 0.
size_t SampleCount(float seconds) {
    return static_cast<size_t>(std::lround(std::max(seconds, 0.0f) * Wave::SampleRate));
}

float SecondsAt(size_t sample) { return static_cast<float>(sample) / Wave::SampleRate; }

} // namespace

// At least one sample long, so that there is a slot to write to even when the delay rounds to 0.
DelayLine::DelayLine(float seconds) : line(std::max<size_t>(SampleCount(seconds), 1)) {}

void DelayLine::Push(float sample) {
    line[position] = sample + noiseFloor;
    // `position` now stands at the sample that was written longest ago, the next to be
    // overwritten.
    position = position + 1 == line.size() ? 0 : position + 1;
}

// Damped combs in parallel, smeared by all-pass stages in series. The delays share no common measure.
Room::Room(float wet, float size)
    : smears{DelayLine(0.0107f * size), DelayLine(0.0041f * size), DelayLine(0.0017f * size)}, wet(wet) {
    for (const float delay : {0.0293f, 0.0331f, 0.0371f, 0.0419f, 0.0463f, 0.0521f})
        combs.push_back({DelayLine(delay * size)});
}

float Room::operator()(float sample) {
    float tail = 0;
    for (Comb& comb : combs) {
        tail += comb.line.Oldest();
        // A simple low-pass in the feedback path: high tones lose more on each round than low
        // ones, as they do in a real room.
        comb.dulled += (comb.line.Oldest() - comb.dulled) * 0.6f;
        // The factor must stay below 1 or the tail would never die. At 0.78, ten rounds leave
        // about a twelfth.
        comb.line.Push(sample + comb.dulled * 0.78f);
    }
    for (DelayLine& smear : smears) {
        const float fed = tail + smear.Oldest() * 0.6f;
        tail = smear.Oldest() - fed * 0.6f;
        smear.Push(fed);
    }
    return sample + tail * wet * 0.3f;
}

LoudnessMeter::LoudnessMeter() : window(SampleCount(0.1f)) {}

void LoudnessMeter::Add(float sample) {
    // The slot still holds the square from one window ago. It has to be taken off `energy` before
    // the new square replaces it.
    float& oldest = window[count++ % window.size()];
    energy += sample * sample;
    if (count > window.size()) energy -= oldest;
    oldest = sample * sample;
    most = std::max(most, energy);
}

float LoudnessMeter::Loudest() const {
    // Divides by the whole window even when fewer samples came: a steady 1 that lasts half a
    // window reads as 0.71.
    return static_cast<float>(std::sqrt(most / static_cast<double>(window.size())));
}

Glide Glide::Wobble(float hertz, float depth) const {
    Glide wobbling = *this;
    wobbling.wobbleRate = hertz;
    wobbling.wobbleDepth = depth;
    return wobbling;
}

// The points are spread evenly over `length`. Between two of them the pitch moves by equal ratios,
// as the ear hears it: halfway from 200 to 800 hertz is 400, not 500.
float Glide::At(float seconds, float length) const {
    float hertz = points.front();
    if (points.size() > 1) {
        const float along = std::clamp(seconds / length, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
        // Stops one short of the last point, so that there is a next one to glide to. At the very
        // end of three points `along` is 2, which becomes point 1 and a fraction of 1.
        const size_t from = std::min(static_cast<size_t>(along), points.size() - 2);
        hertz = points[from] * std::pow(points[from + 1] / points[from], along - static_cast<float>(from));
    }
    return wobbleDepth == 0 ? hertz : hertz * (1 + wobbleDepth * std::sin(turn * wobbleRate * seconds));
}

Wave::Wave(float seconds) : samples(SampleCount(seconds)) {}

/// Feeds every sample through a stateful `step(sample, index)`. A loop first primes that state with its own end.
template <class Step>
void Wave::RunThrough(Step step) {
    // Sample i is written once it has been read.
    Feed(step, [&](size_t i, float out) { samples[i] = out; });
}

template <class Level>
Wave& Wave::Shape(Level level) {
    for (size_t i = 0; i < samples.size(); ++i) samples[i] *= level(SecondsAt(i));
    return *this;
}

float Wave::Seconds() const { return SecondsAt(samples.size()); }

float Wave::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Wave::Loudness() const {
    LoudnessMeter meter;
    for (const float sample : samples) meter.Add(sample);
    return meter.Loudest();
}

// Only sets a flag, so it affects what is called after it: `Mix` then wraps round the end.
Wave& Wave::Looped() {
    looped = true;
    return *this;
}

Wave& Wave::Mix(const Wave& other, float gain, float at) {
    size_t target = SampleCount(at);
    for (const float sample : other.samples) {
        if (target >= samples.size()) {
            // Without a loop, whatever reaches past the end is dropped. In a loop of 100 samples,
            // one meant for place 100 lands on 0. The check for an empty wave keeps the remainder
            // below from dividing by 0.
            if (!looped || samples.empty()) break;
            target %= samples.size();
        }
        samples[target++] += sample * gain;
    }
    return *this;
}

Wave& Wave::Gain(float gain) {
    return Shape([gain](float) { return gain; });
}

Wave& Wave::Normalise() {
    const float peak = Peak();
    // Silence has no peak to divide by and stays as it is.
    return peak > 0 ? Gain(1 / peak) : *this;
}

Wave& Wave::Decay(float steepness, float attack) {
    const float length = Seconds();
    return Shape([=](float time) {
        const float along = time / length;
        // The exponential alone would never reach 0, so the last factor brings the sound there at
        // its end without a click.
        return std::min(time / attack, 1.0f) * std::exp(-steepness * along) * (1 - along * along);
    });
}

Wave& Wave::Fade(float attack, float release) {
    const float length = Seconds();
    return Shape([=](float time) {
        // If attack and release overlap, the level never reaches 1: one second with both set to 1
        // peaks at 0.5.
        const float level = std::min({time / attack, (length - time) / release, 1.0f});
        return level * level * (3 - 2 * level);
    });
}

Wave& Wave::Tremolo(float hertz, float depth) {
    return Shape([=](float time) { return 1 - depth * (0.5f - 0.5f * std::cos(turn * hertz * time)); });
}

Wave& Wave::LowPass(const Glide& hertz, float resonance) { return Filter(Band::Low, hertz, resonance); }

Wave& Wave::HighPass(const Glide& hertz, float resonance) { return Filter(Band::High, hertz, resonance); }

Wave& Wave::BandPass(const Glide& hertz, float resonance) { return Filter(Band::Middle, hertz, resonance); }

// A trapezoidal state-variable filter, which stays stable however fast it is swept.
Wave& Wave::Filter(Band band, const Glide& hertz, float resonance) {
    constexpr size_t retuneEvery = 16; // samples
    const float damping = 1 / resonance;
    const float length = Seconds();
    float slope = 0;
    float middleState = 0;
    float lowState = 0;
    RunThrough([&](float sample, size_t index) {
        // The limit of 0.45 keeps the tangent well away from half the sample rate, where it would
        // shoot up to infinity.
        if (index % retuneEvery == 0)
            slope = std::tan(turn / 2 * std::min(hertz.At(SecondsAt(index), length) / SampleRate, 0.45f));
        const float middle = (middleState + slope * (sample + noiseFloor - lowState)) / (1 + slope * (slope + damping));
        const float low = lowState + slope * middle;
        middleState = 2 * middle - middleState;
        lowState = 2 * low - lowState;
        if (band == Band::Low) return low;
        // Scaling by `damping` holds the centre of the band at its original level, whatever the
        // resonance.
        return band == Band::Middle ? middle * damping : sample - damping * middle - low;
    });
    return *this;
}

Wave& Wave::Distort(float drive) {
    // Makes `drive` mean the same for quiet and loud waves. The division by its tangent below then
    // keeps the peak at 1.
    Normalise();
    for (float& sample : samples) sample = std::tanh(sample * drive) / std::tanh(drive);
    return *this;
}

Wave& Wave::Echo(float delay, float feedback) {
    DelayLine line(delay);
    RunThrough([&](float sample, size_t) {
        sample += line.Oldest() * feedback;
        // The line takes the sum and not the bare input, so echoes echo in turn: a feedback of 0.5
        // gives 0.5, 0.25, 0.125 and so on.
        line.Push(sample);
        return sample;
    });
    return *this;
}

Wave& Wave::Reverb(float wet, float size) {
    Room room(wet, size);
    RunThrough([&](float sample, size_t) { return room(sample); });
    return *this;
}

} // namespace tolvenar
