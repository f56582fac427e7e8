#pragma once

#include "game/characters/movement/RigidbodyMovement.h"

namespace tolvenar {

/// A walker that drives: forward and back along its heading, which the sideways input steers.
class RigidbodySingleMovement : public RigidbodyMovement {
public:
    Ref<SceneObject> toRotate;
    float spinSpeed = 1; // degrees per second
    bool rotateWhileMoving = false;

    void OnPhysicsStep() override;
    void OnFrame() override;
};

} // namespace tolvenar
