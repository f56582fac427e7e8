#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

class Collider;
class RigidBody;

/// Lets a dead Santa's camera fly freely. It waits, disabled, on the character's camera.
class SpectateCam : public Component {
public:
    Ref<RigidBody> rb;
    Ref<Collider> box;
    float speed = 15; // units a second

    /// Frees the camera from its character.
    void MakeSpectateCam();

    void OnStart() override;
    void OnFrame() override;

private:
    float rotY = 0, rotX = 0; // degrees
    bool goFast = false;
};

} // namespace tolvenar
