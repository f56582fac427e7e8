#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

class Image;

/// Flips another object, for a button.
class ActivateOrDisable : public Component {
public:
    Ref<SceneObject> toChange;

    void Change() const { toChange->SetActive(!toChange->IsActive()); }
};

/// Shows another object on the main pages while the player is in no room.
class ActiveNotInRoom : public Component {
public:
    Ref<SceneObject> toActivate;

    void OnFrame() override;
};

/// Switches its object off the first time it is shown.
class DeactivateOnMoble : public Component {
public:
    void OnStart() override { object.SetActive(false); }
};

/// Hides the on-screen controls while its own object shows.
class DisableJoystickOnEnable : public Component {
public:
    Ref<SceneObject> toDisable;

    void OnEnable() override { toDisable->SetActive(false); }
    void OnDisable() override {
        if (toDisable) toDisable->SetActive(true);
    }
};

/// Hides the menu's character display, if there is one, while the prompt shows.
class FailedToConnectPrompt : public Component {
public:
    Ref<SceneObject> characterDisplays;

    void OnEnable() override {
        if (characterDisplays) characterDisplays->SetActive(false);
    }
    void OnDisable() override {
        if (characterDisplays) characterDisplays->SetActive(true);
    }
};

/// Brings in a layout of on-screen controls, and points the HUD's two attack pictures at it.
class EnableActivate : public Component {
public:
    Ref<SceneObject> toActivate;
    Ref<Image> leftAttack, rightAttack;
    List<Ref<SceneObject>> controlsToActivate, controlsToDeactivate;

    void OnEnable() override;
    void OnDisable() override {
        if (toActivate) toActivate->SetActive(false);
    }
};

} // namespace tolvenar
