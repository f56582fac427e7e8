#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace tolvenar {

class Image;

/// Swings an image's colour from `start` to `finish` and back while enabled.
class LerpColor : public Component {
public:
    Ref<Image> i;
    Color start, finish;
    float timeFrame = 1.5f; // seconds each way

    void OnFrame() override;
    void OnDisable() override;
};

/// Swings an object's scale from `start` towards `finish` while enabled; it gets there only with a `timeFrame` of 1.
class LerpScale : public Component {
public:
    Ref<SceneObject> t;
    Vec3 start = Vec3::one, finish = Vec3::one;
    float timeFrame = 0.5f; // seconds each way

    void OnFrame() override;
    void OnDisable() override;
};

} // namespace tolvenar
