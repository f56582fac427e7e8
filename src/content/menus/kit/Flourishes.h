#pragma once

#include "engine/input/Binding.h"
#include "engine/ui/UiHandler.h"

namespace tolvenar {

class AudioSource;
struct AudioClip;
struct Placement;

/// The sounds of all controls. They play from the canvas, because a button often hides itself.
class MenuSounds : public Component {
public:
    static inline Ref<MenuSounds> instance;

    static void Play(const AudioClip& clip);

    void OnCreate() override { instance = this; }
};

/// Fades its object in, and lets it rise into place, each time it is shown.
class Entrance : public Component {
public:
    float startScale = 1;

    /// Adds one with what it needs.
    static Entrance& AddTo(SceneObject& object);

    void OnEnable() override { Start(Enter()); }

private:
    Routine Enter();
};

/// Rocks and bobs a rectangle gently.
class Sway : public Component {
public:
    float phase = 0;          // radians
    float height = 6;         // UI units
    float tilt = 0, rock = 2; // degrees

    void OnFrame() override;

private:
    float lift = 0;
};

/// Makes its object's text pop, with a sound, whenever it changes.
class TextCue : public Component {
public:
    /// Null for silence.
    std::function<const AudioClip*(const std::string& text)> soundFor;
    /// Optional; shows while there is any text.
    Ref<SceneObject> backdrop;

    void OnEnable() override { shown.clear(); }
    void OnAfterFrame() override;

private:
    std::string shown;
    float age = 1; // seconds
};

/// Shows a backdrop for as long as its own object shows.
class Backed : public Component {
public:
    Ref<SceneObject> backdrop;

    void OnEnable() override { backdrop->SetActive(true); }
    void OnDisable() override {
        if (backdrop) backdrop->SetActive(false);
    }
};

/// Tells its listeners each time that its object is shown or hidden.
class Showing : public Component {
public:
    UiEvent<> onShown, onHidden;

    void OnEnable() override { onShown.Invoke(); }
    void OnDisable() override { onHidden.Invoke(); }
};

/// Shows what an action is bound to on the device in use: a mouse button as a picture, anything else by a short name.
class BindingHint : public Component {
public:
    std::string action;

    /// On a new child of `parent`.
    static void AddTo(SceneObject& parent, const Placement& placement, std::string action);

    /// What the player presses for the action on the device in use; empty on a touch screen or when it is unbound.
    static std::string NameFor(std::string_view action, AxisRange range = AxisRange::Full);
    /// Keyboard stands for the mouse too.
    static Device DeviceInUse();

    void OnEnable() override { shownFor = -1; }
    void OnFrame() override;

private:
    int shownFor = -1; // a `Device`
};

} // namespace tolvenar
