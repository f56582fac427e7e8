#pragma once

#include "engine/scene/Component.h"
#include "game/match/Singleton.h"

namespace tolvenar {

// One-purpose components that switch, remove or keep objects.

/// Shows its object for one frame.
class DisableMe : public Component {
public:
    void OnFrame() override { object.SetActive(false); }
};

/// Keeps another object off for as long as this is enabled.
class DisableNEnable : public Component {
public:
    Ref<SceneObject> toChange;

    void OnEnable() override { toChange->SetActive(false); }
    void OnDisable() override {
        if (toChange) toChange->SetActive(true);
    }
};

class DisableOnEnable : public Component {
public:
    List<Ref<Component>> toDisable;

    void OnEnable() override {
        for (const auto& component : toDisable) component->SetEnabled(false);
    }
};
using DisableScriptsOnEnable = DisableOnEnable;

/// Deactivates its object `lifeTime` seconds after it was last enabled.
class DisableSelf : public Component {
public:
    float lifeTime = 5;

    void OnEnable() override {
        StopAllRoutines();
        After(lifeTime, [this] { object.SetActive(false); });
    }
};

class DestroySelf : public Component {
public:
    float lifeTime = 1; // seconds

    void OnStart() override { object.DestroyAfter(lifeTime); }
};

/// Carries its object from scene to scene. There is only ever one.
class KeepAcrossScenes1 : public Component {
public:
    static inline Ref<KeepAcrossScenes1> instance;

    void OnCreate() override {
        if (ClaimInstance(*this)) object.KeepAcrossScenes();
    }
};

} // namespace tolvenar
