#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"

namespace tolvenar {

/// A layer's say in one channel: it covers a share of what lies below, and `value` is multiplied by that share already.
struct Animator::Blend {
    Vec3 value;
    float share = 0;
};

/// Where one layer stands.
struct Animator::Playing {
    int state = 0;
    float time = 0; // share of the clip
    float weight = 1;
    std::uint8_t entries = 0;

    // A cross-fade leaves from a frozen picture of the layer, so one that is interrupted never jumps.
    std::vector<Blend> fadingFrom;
    float fadeLeft = 0, fadeRate = 0; // from 1 to 0; per second
};

struct Animator::Part {
    Ref<SceneObject> object;
    Pose rest;
    unsigned written = 0; // the channels of the last step, one bit each
};

} // namespace tolvenar
