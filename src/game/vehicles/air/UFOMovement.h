#pragma once

#include "game/characters/movement/RigidbodyMovement.h"

namespace tolvenar {

/// A walker that rises for as long as the jump key is held, and then sinks again.
class UFOMovement : public RigidbodyMovement {
public:
    Ref<SceneObject> myBixel = object; // whose forward and right it moves along
    float gravity = -10;               // an upward force

    void OnPhysicsStep() override;
};

} // namespace tolvenar
