#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

/// Moves `toMove` back and forth between two markers, starting at `endPos`. Every machine keeps its own time.
class MovingPlatform : public Component {
public:
    Ref<SceneObject> toMove, startPos, endPos;
    float time = 3;        // seconds each way
    bool increase = false; // on the way to `endPos`
    float timer = 0;

    void OnFrame() override;
};

/// A volume on a platform that takes along the Bixels and vehicles in it.
class ChildBixel : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

} // namespace tolvenar
