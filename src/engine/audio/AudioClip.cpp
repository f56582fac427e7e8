#include "engine/audio/AudioClip.h"

#include "engine/audio/Wave.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace tolvenar {

Samples AudioClip::Synthesise() const {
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

    // Frame i of the output takes the bytes of the first channel's sample i once it has been read.
    static_assert(sizeof(float) == 2 * sizeof(std::int16_t));
    const std::size_t frames = channels[0].samples.size();
    float* const out = channels[0].samples.data();
    for (std::size_t i = 0; i < frames; ++i) {
        std::array<std::int16_t, 2> frame{};
        for (std::size_t channel = 0; channel < channels.size(); ++channel)
            frame[channel] = static_cast<std::int16_t>(channels[channel].samples[i] * gain * INT16_MAX);
        std::memcpy(reinterpret_cast<char*>(out) + i * channels.size() * sizeof(std::int16_t), frame.data(),
                    channels.size() * sizeof(std::int16_t));
    }
    return {std::move(channels[0].samples), frames * channels.size()};
}

std::vector<std::int16_t> Samples::Copy() const {
    std::vector<std::int16_t> copy(count);
    std::memcpy(copy.data(), storage.data(), Bytes());
    return copy;
}

} // namespace tolvenar
