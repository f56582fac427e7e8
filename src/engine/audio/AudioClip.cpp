#include "engine/audio/AudioClip.h"

#include "engine/audio/Wave.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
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

    // A tune is the same sound in two rooms a little apart, one for each side. Each side is worked out twice over,
    // once to be measured and once to be kept, where holding the two sides apart would hold the tune twice.
    const bool stereo = Channels() == 2;
    const auto hear = [&](auto take) {
        if (!stereo) return wave.Feed([](float sample, std::size_t) { return std::array{sample}; }, take);
        Room left(0.3f, 1.3f), right(0.3f, 1.41f);
        wave.Feed([&](float sample, std::size_t) { return std::array{left(sample), right(sample)}; }, take);
    };

    const std::size_t channels = stereo ? 2 : 1;
    std::array<LoudnessMeter, 2> meters;
    std::array<float, 2> peaks{};
    hear([&](std::size_t, const auto& frame) {
        for (std::size_t channel = 0; channel < frame.size(); ++channel) {
            meters[channel].Add(frame[channel]);
            peaks[channel] = std::max(peaks[channel], std::abs(frame[channel]));
        }
    });
    float gain = std::numeric_limits<float>::max();
    for (std::size_t channel = 0; channel < channels; ++channel)
        gain = std::min({gain, level * standardLoudness / meters[channel].Loudest(), highestPeak / peaks[channel]});

    // Frame i of the output takes the bytes of the wave's sample i once it has been read.
    static_assert(sizeof(float) == 2 * sizeof(std::int16_t));
    char* const out = reinterpret_cast<char*>(wave.samples.data());
    hear([&](std::size_t i, const auto& frame) {
        std::array<std::int16_t, 2> quantised{};
        for (std::size_t channel = 0; channel < frame.size(); ++channel)
            quantised[channel] = static_cast<std::int16_t>(frame[channel] * gain * INT16_MAX);
        std::memcpy(out + i * channels * sizeof(std::int16_t), quantised.data(), channels * sizeof(std::int16_t));
    });
    const std::size_t frames = wave.samples.size();
    return {std::move(wave.samples), frames * channels};
}

std::vector<std::int16_t> Samples::Copy() const {
    std::vector<std::int16_t> copy(count);
    std::memcpy(copy.data(), storage.data(), Bytes());
    return copy;
}

void Samples::HandOver(std::size_t pieceBytes, const std::function<void(std::span<const std::byte> piece)>& take) {
    static const auto pageBytes = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto* const bytes = static_cast<const std::byte*>(Data());
    std::uintptr_t released = 0; // the pages before this address have gone
    for (std::size_t offset = 0; offset < Bytes(); offset += pieceBytes) {
        take({bytes + offset, std::min(pieceBytes, Bytes() - offset)});
        // Only whole pages that hold nothing but samples already taken; the system fills them with zeros if read.
        const auto from =
            std::max(released, (reinterpret_cast<std::uintptr_t>(bytes) + pageBytes - 1) / pageBytes * pageBytes);
        const auto to =
            (reinterpret_cast<std::uintptr_t>(bytes) + std::min(offset + pieceBytes, Bytes())) / pageBytes * pageBytes;
        if (to <= from) continue;
        madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
        released = to;
    }
}

} // namespace tolvenar
