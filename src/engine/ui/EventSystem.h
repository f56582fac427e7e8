#pragma once

#include "engine/ui/UiHandler.h"

namespace tolvenar {

class InputField;
class Selectable;

/// Turns the mouse, touches, keys and gamepads into the events of controls, and keeps the selection.
class EventSystem {
public:
    EventSystem();
    ~EventSystem();
    /// Once a frame, after the devices are read. Does next to nothing while they are still.
    void Step();

    static Ref<Selectable> Selected();
    /// Selects the control on that object; an absent object clears the selection. One that cannot be used gives way
    /// to the first control of the topmost page.
    static void Select(Ref<SceneObject> object);
    /// The field that has the keyboard, if any.
    static Ref<InputField> Editing();

    /// The topmost control within the player's reach, interactable or not, that shows this text or has this name.
    static Ref<Selectable> FindControl(std::string_view label);
    /// Every text that is on screen, in drawing order.
    static List<std::string> VisibleTexts();

private:
    friend class FocusScope;
    friend class InputField;
    friend class Selectable;
    struct State;

    /// Something that can hold the selection came or went.
    static void NoteChange();
    static void SetEditing(Ref<InputField> field);

    static std::unique_ptr<State> state;
};

} // namespace tolvenar
