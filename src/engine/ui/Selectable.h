#pragma once

#include "engine/math/Color.h"
#include "engine/ui/UiHandler.h"

namespace tolvenar {

/// A control: the pointer presses it, and keys and gamepads select it. Setting one from code never fires its handler.
class Selectable : public UiHandler {
public:
    /// Multiplied into everything on and below the control, by its state.
    struct Tints {
        Color normal;
        Color highlighted{1.12f, 1.12f, 1.12f}; // hovered or selected
        Color pressed{0.85f, 0.85f, 0.85f};
        Color disabled{0.8f, 0.8f, 0.8f, 0.45f};
    };

    Tints tints;
    bool navigable = true; // keys and gamepads can reach it
    /// The player used the control, just before its own handler runs; for a sound.
    UiEvent<> onUsed;

    bool IsInteractable() const { return interactable; }
    /// Also holds for the controls below this one.
    void SetInteractable(bool value);
    /// Shown and interactable, with every control around it.
    bool IsUsable() const;
    bool IsSelected() const;
    Color Tint() const;

    /// A click, or the submit key while selected.
    virtual void Submit() {}
    /// A direction key while selected; true keeps the selection here.
    virtual bool Nudge(Vec2 /*direction*/) { return false; }

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerEnter() override { hovered = true; }
    void OnPointerExit() override { hovered = false; }
    void OnPointerDown(const PointerEvent&) override { pressed = true; }
    void OnPointerUp(const PointerEvent&) override { pressed = false; }
    void OnPointerClick() override;

private:
    bool interactable = true, hovered = false, pressed = false;
};

} // namespace tolvenar
