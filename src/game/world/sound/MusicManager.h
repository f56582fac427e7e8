#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

struct AudioClip;
class AudioSource;
class Slider;

/// Plays the background music, and keeps the audio page's three volumes.
class MusicManager : public Component {
public:
    static inline Ref<MusicManager> instance;

    Ref<AudioSource> music;
    /// By a map's `mapSoundId`; 0 is also the tutorials'.
    List<const AudioClip*> clips;
    const AudioClip* mainMenuClip = nullptr;
    Ref<Slider> menuMusic, gameMusic, gameSounds;

    void PlayMenuClip();
    void PlayInGameClip(int id);
    void Stop();
    /// For the sliders' handlers: stores and applies what they show.
    void ChangedVolumes();

    void OnCreate() override;
    void OnStart() override { Initialize(); }

private:
    void Initialize();
    void Play(const AudioClip* clip, float volume);

    float menuVol = 0, gameMusicVol = 0, gameSoundsVol = 0;
};

} // namespace tolvenar
