#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

/// Grows a button while the pointer or the selection is on it.
class ScaleButton : public Component {
public:
    float lerpSpeed = 6; // whole changes a second

    void LerpUp();
    void LerpDown();

    void OnCreate() override { startScale = object.LocalScale(); }
    void OnDisable() override { object.SetLocalScale(startScale); }

private:
    void Restart(Vec3 from, Vec3 to);
    Routine Blend(Vec3 from, Vec3 to);

    Vec3 startScale;
    RoutineHandle blending;
};

} // namespace tolvenar
