#pragma once

#include "engine/core/Signal.h"
#include "engine/render/ScreenEffects.h"
#include "engine/scene/Component.h"

namespace tolvenar {

class Camera;
class Text;

// Tools to drop into a scene. They read the keyboard directly, and send nothing over the network.

/// Turns a body about the vertical and its camera up and down with the mouse, as in a first-person view.
class FirstPersonLook : public Component {
public:
    float sensitivity = 0.15f; // degrees a pixel

    void LookRotation(SceneObject& body, SceneObject& camera);

private:
    float pitch = 0; // degrees; positive looks down
};

/// P toggles a free camera, flown with the mouse and W, A, S, D, Q and E, in place of every other camera.
/// O stops and restarts time.
class ScreenshotHelper : public Component {
public:
    static inline Ref<ScreenshotHelper> instance;

    Ref<Camera> cam;              // on an inactive child
    SharedEffectsProfile profilw; // for scenes without a match manager
    float speed = 1;              // units per frame

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    Routine FlyFreely();
    void Steer();

    Ref<FirstPersonLook> mLook; // beside it
    bool useCam = false;
};

/// P saves the screen.
class ScreenshotTool : public Component {
public:
    int resolutionMultiplier = 1;

    void OnFrame() override;
};

/// Shows when the last scene finished loading, in seconds since this tool began to count.
class LoadTimeDebugger : public Component {
public:
    Ref<Text> loadTime;

    void OnCreate() override;
    void OnFrame() override { timer += Time::Delta(); }

private:
    float timer = 0;
    Subscription sceneLoads;
};

class PhysicsUpdateRate : public Component {
public:
    int updatesPerSecond = 60;

    void OnStart() override { Time::physicsStep = 1 / static_cast<float>(updatesPerSecond); }
};

/// Logs the number of indices of its object's mesh.
class testtris : public Component {
public:
    void OnStart() override;
};

} // namespace tolvenar
