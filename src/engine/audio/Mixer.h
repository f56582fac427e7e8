#pragma once

#include "engine/audio/SoundOutput.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/math/Quat.h"

#include <memory>
#include <vector>

namespace tolvenar {

struct AudioClip;
class AudioSource;

/// Turns playing sources into sound. The loudest get the device's few voices; the rest keep time in silence.
class Mixer {
public:
    static constexpr int voiceCount = 32;
    /// Null while the game is silent.
    static inline Mixer* instance = nullptr;

    explicit Mixer(SoundOutput output);
    ~Mixer();

    /// Has the clip synthesised ahead of its first use.
    void Prepare(const AudioClip& clip);
    void Start(AudioSource& source);
    void Stop(const AudioSource& source);
    /// Once a frame, after everything has moved.
    void Update();

    /// With loopback output: the next `seconds` of sound, left and right interleaved.
    std::vector<float> Record(float seconds);

private:
    struct Device;

    /// One playing of a clip. It has its own copy of what it needs, so that it can outlive its source.
    struct Playback {
        Ref<AudioSource> source;
        const AudioClip* clip;
        float detune;
        float played = 0; // seconds of the clip
        float volume = 0, pitch = 1, range = 0;
        bool loop = false, positional = false, ignoreListenerVolume = false;
        Vec3 position;
        float gain = 0;
        unsigned voice = 0; // 0 while it has none
        bool heard = false;

        void FollowSource();
    };

    void AssignVoices();
    void Steer(const Playback& playback) const;
    void BeginVoice(Playback& playback);
    void ReleaseVoice(Playback& playback);

    std::unique_ptr<Device> device;
    std::vector<Playback> playbacks;
    Pose ears;
    Rng rng;
};

} // namespace tolvenar
