#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

/// Which screen effects are on. Cameras share a profile, so a change shows on all of them.
struct EffectsProfile {
    bool antiAliasing = false;
    bool bloom = false;
    bool motionBlur = false;
    bool ambientOcclusion = false;
    float bloomStrength = 1;
    float occlusionStrength = 0.6f;
};

using SharedEffectsProfile = std::shared_ptr<EffectsProfile>;

/// While enabled, applies its profile, if it has one, to the camera on the same object.
class ScreenEffects : public Component {
public:
    SharedEffectsProfile profile;

    explicit ScreenEffects(SharedEffectsProfile profile = {}) : profile(std::move(profile)) {}
};

} // namespace tolvenar
