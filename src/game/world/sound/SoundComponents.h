#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

class AudioSource;

/// While it is live, every sound fades out over the same distance: about the width of a map.
class CustomAudioSources : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

/// Fades a sound in.
class LerpSoundIn : public Component {
public:
    float time = 2; // seconds
    float maxVolume = 0.75f;
    Ref<AudioSource> mySource;

    void OnStart() override;
};

} // namespace tolvenar
