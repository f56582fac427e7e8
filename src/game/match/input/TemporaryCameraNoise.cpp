/*
 * Counts noiseTime down while driving the camera's noise gains from it, then disables itself and
 * the camera.
 */
#include "game/match/input/TemporaryCameraNoise.h"

#include "engine/render/Camera.h"

namespace tolvenar {

void TemporaryCameraNoise::OnStart() {
    channel = virtualCam->object.Get<CameraNoise>();
    origAmp = channel->amplitudeGain;
    origFreq = channel->frequencyGain;
}

void TemporaryCameraNoise::OnFrame() {
    noiseTime -= Time::Delta();
    // The seconds left serve as the share: 0.25 left gives 0.75 of the original gain.
    channel->amplitudeGain = Lerp(origAmp, 0, noiseTime);
    channel->frequencyGain = Lerp(origFreq, 0, noiseTime);
    if (noiseTime > 0) return;
    SetEnabled(false);
    virtualCam->object.SetActive(false);
}

} // namespace tolvenar
