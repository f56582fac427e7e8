#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace tolvenar {

class Camera;
class Image;
class Text;

/// The HUD ring that times a Santa's catch: it closes in on the Bixel, flashes green when it is time to press again and
/// stays green while the catch can be made, and shrinks away in red on a miss, with a word on why.
class EatCircle : public Component {
public:
    static inline Ref<EatCircle> instance;

    Ref<SceneObject> outerCircle;
    Ref<Text> missText;    // says why a grab missed, where the ring was
    float closed = 0.425f; // the outer ring's scale at the end
    float targetDis = 0;   // the Santa keeps this up to date

    void SetTarget(Ref<SceneObject> newTarget, Ref<Camera> newCam);
    void TurnOffCircle() const;
    /// Starts the red shrink, once a run; `why` goes under it.
    void Fail(std::string_view why);

    void OnCreate() override;
    void OnDisable() override { TurnOffCircle(); }

private:
    Routine Shrink();
    Routine Resize(float from, float to, float time);
    Routine Collapse();
    Routine ShowMiss(std::string why);
    void FollowTarget(float factor) const;
    void Paint(Color color) const;

    Ref<SceneObject> target;
    Ref<Camera> cam;
    List<Ref<Image>> images;
    RoutineHandle run, miss;
    bool failed = false;
};

} // namespace tolvenar
