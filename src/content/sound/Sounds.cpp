#include "content/sound/Sounds.h"

namespace tolvenar {

AudioSource& AddSound(SceneObject& object, const AudioClip& clip, const SoundOptions& options) {
    constexpr float repeatVariety = 0.04f; // keeps a much-repeated sound from wearing on the ear
    auto& source = object.Add<AudioSource>();
    source.clip = &clip;
    source.loop = clip.kind != AudioClip::Kind::Effect;
    source.volume = options.volume;
    source.SetPitch(options.pitch);
    source.playOnEnable = options.playOnEnable;
    source.positional = options.positional;
    source.pitchVariety = options.positional && !source.loop ? repeatVariety : 0;
    if (options.playOnEnable) source.Play(); // for an object that is active already
    return source;
}

AudioSource& AddAmbience(SceneObject& object, const AudioClip& clip, float volume) {
    return AddSound(object, clip, {.volume = volume, .playOnEnable = true, .positional = false});
}

} // namespace tolvenar
