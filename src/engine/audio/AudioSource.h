#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <optional>

namespace tolvenar {

/// Plays a clip from its object's place. It keeps time by the unscaled clock, so it behaves the same with or without
/// a sound device. Deactivating the object stops it, though a sound that does not loop is left to ring out.
class AudioSource : public Component {
public:
    /// When set, takes the place of every source's `maxDistance`.
    static inline std::optional<float> forcedMaxDistance;

    /// Read by `Play`.
    const AudioClip* clip = nullptr;
    float volume = 1;
    bool loop = false;
    bool playOnEnable = false;
    /// Otherwise it sounds the same everywhere.
    bool positional = true;
    bool ignoreListenerVolume = false;
    float maxDistance = 400; // where it has faded to nothing
    /// The share by which each playing may be heard out of tune.
    float pitchVariety = 0;

    /// From the beginning, also when it is playing. Does nothing while disabled or inactive.
    void Play();
    void PlayUnlessPlaying();
    void Stop();
    bool IsPlaying() const;

    float Pitch() const { return pitch; }
    /// Also sets the speed.
    void SetPitch(float value);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Seconds of the clip since `Play`.
    float Played() const;

    const AudioClip* playing = nullptr;
    float pitch = 1;
    float playedBefore = 0; // up to `since`, the last change of pitch
    float since = 0;
};

} // namespace tolvenar
