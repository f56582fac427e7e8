/*
 * Plays one looping clip at a time and keeps the three volumes in step between the sliders, the
 * stored preferences and the audio engine. OnCreate claims the shared instance, and OnStart then
 * runs Initialize, which loads the volumes before it starts the menu clip. A later copy finds the
 * instance taken and removes itself without touching the audio.
 */
#include "game/world/sound/MusicManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Slider.h"
#include "game/match/GameManager.h"

namespace tolvenar {
namespace {

struct StoredVolume {
    std::string_view key;
    float fallback;

    // Returns the clamped volume even when there is no slider, so a stored 1.4 is used as 1.
    float LoadInto(Ref<Slider> slider) const {
        const float volume = Clamp01(Preferences::GetFloat(key, fallback));
        if (slider) slider->SetValue(volume);
        return volume;
    }

    float StoreFrom(const Slider& slider) const {
        Preferences::SetFloat(key, slider.Value());
        return slider.Value();
    }
};

constexpr StoredVolume storedMenuMusic{"MenuMusic", 0.5f}, storedGameMusic{"GameMusic", 0.1f},
    storedGameSounds{"GameSounds", 0.5f};

} // namespace

void MusicManager::OnCreate() {
    if (!instance) instance = this;
}

void MusicManager::Initialize() {
    if (instance != this) return Remove();
    menuVol = storedMenuMusic.LoadInto(menuMusic);
    gameMusicVol = storedGameMusic.LoadInto(gameMusic);
    gameSoundsVol = storedGameSounds.LoadInto(gameSounds);
    AudioListener::volume = gameSoundsVol;
    // The listener's volume is the game sounds' volume; without this line that slider would turn
    // the music down too.
    music->ignoreListenerVolume = true;
    PlayMenuClip();
}

void MusicManager::PlayMenuClip() { Play(mainMenuClip, menuVol); }

void MusicManager::PlayInGameClip(int id) { Play(clips[id], gameMusicVol); }

void MusicManager::Stop() { music->Stop(); }

void MusicManager::Play(const AudioClip* clip, float volume) {
    music->clip = clip;
    music->loop = true;
    music->volume = volume;
    music->Play();
}

void MusicManager::ChangedVolumes() {
    menuVol = storedMenuMusic.StoreFrom(*menuMusic);
    gameMusicVol = storedGameMusic.StoreFrom(*gameMusic);
    gameSoundsVol = storedGameSounds.StoreFrom(*gameSounds);
    Preferences::Save();
    AudioListener::volume = gameSoundsVol;
    // Changes the playing clip's loudness without restarting it. Without a match manager the menu
    // volume applies.
    music->volume = GameManager::instance && GameManager::instance->inGame ? gameMusicVol : menuVol;
}

} // namespace tolvenar
