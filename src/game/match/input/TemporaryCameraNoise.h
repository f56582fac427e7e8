#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

class Camera;
class CameraNoise;

/// Lets a camera's shake swell over the last second of `noiseTime`, then switches that camera off.
class TemporaryCameraNoise : public Component {
public:
    float noiseTime = 1; // seconds left
    Ref<Camera> virtualCam;

    void OnStart() override;
    void OnFrame() override;

private:
    Ref<CameraNoise> channel;
    float origAmp = 0, origFreq = 0;
};

} // namespace tolvenar
