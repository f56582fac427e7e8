/*
 * Tells the mixer when to start and stop, but works out from the clock whether a sound is still
 * playing, without asking the mixer.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"

#include <algorithm>

namespace tolvenar {

void AudioSource::Play() {
    if (!clip || !IsEnabled() || !object.IsActiveInScene()) return;
    playing = clip;
    playedBefore = 0;
    since = Time::UnscaledNow();
    if (Mixer::instance) Mixer::instance->Start(*this);
}

void AudioSource::PlayUnlessPlaying() {
    if (!IsPlaying()) Play();
}

void AudioSource::Stop() {
    if (playing && Mixer::instance) Mixer::instance->Stop(*this);
    playing = nullptr;
}

bool AudioSource::IsPlaying() const { return playing && (loop || Played() < playing->length); }

void AudioSource::SetPitch(float value) {
    constexpr float lowestPitch = 0.05f;
    // Must be read before `since` and `pitch` change: 2 seconds at pitch 1, then 1 second at pitch
    // 2, make 2 + 1 * 2 = 4 played.
    playedBefore = Played();
    since = Time::UnscaledNow();
    pitch = std::max(value, lowestPitch);
}

float AudioSource::Played() const { return playedBefore + (Time::UnscaledNow() - since) * pitch; }

void AudioSource::OnCreate() {
    if (clip && Mixer::instance) Mixer::instance->Prepare(*clip);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    // Only a loop is stopped in the mixer; for other sounds the source just forgets the clip.
    if (loop) Stop();
    playing = nullptr;
}

} // namespace tolvenar
