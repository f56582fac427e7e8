#include "engine/audio/ClipBank.h"

#include "engine/audio/Wave.h"
#include "engine/core/Log.h"
#include "engine/core/Parallel.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include <utility>

namespace tolvenar {
namespace {

/// A faulty recipe is worth an error line, not the end of the game.
Samples SynthesiseOrSilence(const AudioClip& clip) {
    try {
        return clip.Synthesise();
    } catch (const std::exception& failure) {
        Log::Error("A sound could not be made: {}", failure.what());
        return Samples(static_cast<std::size_t>(clip.Channels()));
    }
}

unsigned MakeBuffer(const AudioClip& clip) {
    // The device's copy is filled a piece at a time while ours lets each piece go: it takes the pages that it is given
    // only as they are written.
    constexpr std::size_t pieceBytes = 256 << 10;
    Samples samples = SynthesiseOrSilence(clip);
    const ALenum format = clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    unsigned buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, format, nullptr, static_cast<ALsizei>(samples.Bytes()), Wave::SampleRate);
    std::size_t offset = 0;
    samples.HandOver(pieceBytes, [&](std::span<const std::byte> piece) {
        alBufferSubDataSOFT(buffer, format, piece.data(), static_cast<ALsizei>(offset),
                            static_cast<ALsizei>(piece.size()));
        offset += piece.size();
    });
    return buffer;
}

} // namespace

ClipBank::~ClipBank() {
    effects.waiting = music.waiting = {};
    Finish();
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
}

unsigned ClipBank::Buffer(const AudioClip& clip) {
    const auto [entry, isNew] = buffers.try_emplace(&clip, 0);
    if (isNew) (clip.kind == AudioClip::Kind::Music ? music : effects).waiting.push_back(&clip);
    if (clip.kind == AudioClip::Kind::Music) {
        std::erase(tunes, &clip);
        tunes.push_back(&clip);
    }
    return entry->second;
}

void ClipBank::Update() {
    Advance(effects);
    Advance(music);
    DropOldTune();
}

void ClipBank::DropOldTune() {
    // Each is megabytes, and the menus' would sit through every match unheard; it is made again in a moment.
    constexpr std::size_t keptTunes = 1;
    if (tunes.size() <= keptTunes) return;
    const unsigned buffer = buffers.at(tunes.front());
    if (buffer == 0) return;
    alDeleteBuffers(1, &buffer);
    if (alIsBuffer(buffer)) return; // the device refuses while a voice plays it
    buffers.erase(tunes.front());
    tunes.erase(tunes.begin());
}

void ClipBank::Finish() {
    for (Queue* queue : {&effects, &music})
        for (Advance(*queue); queue->job.valid(); Advance(*queue)) queue->job.wait();
}

void ClipBank::Advance(Queue& queue) {
    if (queue.job.valid()) {
        if (queue.job.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        for (const auto& [clip, buffer] : queue.job.get()) buffers[clip] = buffer;
    }
    if (queue.waiting.empty()) return;
    // A scene's first frame orders its sounds: a tune ready a moment later is heard a moment later, but a late frame
    // is seen.
    queue.job = std::async(std::launch::async, [clips = std::exchange(queue.waiting, {})] {
        YieldToFrames();
        Buffers made;
        for (const AudioClip* clip : clips) made[clip] = MakeBuffer(*clip);
        return made;
    });
}

} // namespace tolvenar
