#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

class RigidBody;

/// Faces `target`.
class CameraLookAt : public Component {
public:
    Ref<SceneObject> target;

    void OnFrame() override;
};

/// Faces `target` after animation, then turns on by `dir`.
class LookAtObject : public Component {
public:
    Ref<SceneObject> target;
    Vec3 dir; // Euler angles

    void OnAfterFrame() override;
};

/// Flies tail first, on its side.
class LookWhereMoving : public Component {
public:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<RigidBody> rb;
};

/// Faces the main camera, and gives up after finding none three times.
class LookAtCam : public Component {
public:
    void OnFrame() override;

private:
    int count = 0;
};

/// Turns gently to a main camera that is ahead of it along z; made for sets that stand round the origin.
class LookAtCamera : public Component {
public:
    void OnFrame() override;
};

} // namespace tolvenar
