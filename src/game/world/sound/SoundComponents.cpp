/*
 * Widens or limits how far sounds carry while a CustomAudioSources is enabled, and ramps a
 * source's volume up from its start.
 */
#include "game/world/sound/SoundComponents.h"

#include "engine/audio/AudioSource.h"

namespace tolvenar {
namespace {

constexpr float hearingDistance = 275;
int liveCustomAudioSources = 0;

} // namespace

void CustomAudioSources::OnEnable() {
    ++liveCustomAudioSources;
    AudioSource::forcedMaxDistance = hearingDistance;
}

void CustomAudioSources::OnDisable() {
    // With two enabled, the first to go leaves the distance in force.
    if (--liveCustomAudioSources == 0) AudioSource::forcedMaxDistance.reset();
}

void LerpSoundIn::OnStart() {
    Start(Over(time, [this](float t) { mySource->volume = maxVolume * t; }));
}

} // namespace tolvenar
