#include "engine/audio/AudioClip.h"

#include "engine/audio/Wave.h"

#include <algorithm>
#include <limits>

namespace tolvenar {

std::vector<std::int16_t> AudioClip::Synthesise() const {
    constexpr float standardLoudness = 0.25f;
    constexpr float highestPeak = 0.89f;
    constexpr float lowestAudible = 30; // hertz

    Wave wave(length);
    if (kind != Kind::Effect) wave.Looped();
    recipe(wave);
    wave.HighPass(lowestAudible);
    if (kind == Kind::Effect) wave.Fade(0.0005f, length * 0.15f); // whatever still rings ends without a click

    std::vector<Wave> channels;
    channels.push_back(std::move(wave));
    if (kind == Kind::Music) {
        channels.push_back(channels[0]);
        channels[0].Reverb(0.3f, 1.3f);
        channels[1].Reverb(0.3f, 1.41f);
    }

    float gain = std::numeric_limits<float>::max();
    for (const Wave& channel : channels)
        gain = std::min({gain, level * standardLoudness / channel.Loudness(), highestPeak / channel.Peak()});

    std::vector<std::int16_t> samples;
    const size_t frames = channels[0].samples.size();
    samples.reserve(frames * channels.size());
    for (size_t i = 0; i < frames; ++i)
        for (const Wave& channel : channels)
            samples.push_back(static_cast<std::int16_t>(channel.samples[i] * gain * INT16_MAX));
    return samples;
}

} // namespace tolvenar
