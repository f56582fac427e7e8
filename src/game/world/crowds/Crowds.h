#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

class Animator;
struct AudioClip;

/// A small dancer in a decorative crowd.
class CrowdBixel : public Component {
public:
    Ref<Animator> anim;
    std::string danceAnim;
    float waitForAlert = 0; // seconds
    Ref<SceneObject> alert; // the alarm sign

    void GetAlerted();
    void OnEnable() override;
};

/// When enabled, turns a crowd towards something, one after another, and alarms it.
class RotateManyAtRandom : public Component {
public:
    List<Ref<CrowdBixel>> toRotate;
    Ref<SceneObject> toLookAt;

    void OnEnable() override { Start(TurnAll()); }

private:
    Routine TurnAll();
};

/// An alarm sign. Once its own sound is over, it screams, starts its wearer's panic and goes.
class Alert : public Component {
public:
    Ref<Animator> anim;
    const AudioClip* bonusClip = nullptr;

    void OnFrame() override;
};

/// When enabled, knocks a list of models out in quick succession.
class DeathAnimateMany : public Component {
public:
    List<Ref<Animator>> animators;
    bool useDeathTrigger = true; // otherwise it fades the death layer in

    void OnEnable() override { Start(KillAll()); }

private:
    Routine KillAll();
};

/// Hops once.
class DummyAnimate : public Component {
public:
    void OnStart() override;
};

class TriggerAnimationOnEnable : public Component {
public:
    Ref<Animator> anim;
    std::string toPlay;

    void OnEnable() override;
};

/// Lets an animator run only while this is enabled.
class EnableOnEnable : public Component {
public:
    Ref<Animator> anim;

    void OnEnable() override;
    void OnDisable() override;
};

/// Seats the model.
class Sit : public Component {
public:
    void OnStart() override;
};

} // namespace tolvenar
