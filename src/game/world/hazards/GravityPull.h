#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

/// The globe of a gravity bomb's impact: it stands for a moment, then collapses.
class GravityPull : public Component {
public:
    float initialWait = 0.5f; // seconds

    /// Starts again from the full size.
    void ShrinkMe() {
        shrinking.Stop();
        shrinking = Start(Shrink());
    }

    void OnCreate() override { startScale = object.LocalScale(); }

private:
    static constexpr float shrinkTime = 0.25f; // seconds

    Routine Shrink() {
        object.SetLocalScale(startScale);
        co_await Seconds(initialWait);
        co_await Over(shrinkTime, [this](float t) { object.SetLocalScale(Lerp(startScale, Vec3::zero, t)); });
    }

    Vec3 startScale;
    RoutineHandle shrinking;
};

} // namespace tolvenar
