#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace tolvenar {

class Button;
class Selectable;

/// Fades or clips everything on and below its object.
class UiGroup : public Component {
public:
    float alpha = 1;
    bool clip = false; // to the object's rectangle
};

/// A page or dialogue as far as keys and gamepads are concerned. The topmost one gets the back action.
class FocusScope : public Component {
public:
    bool modal = false; // nothing drawn beneath it can be pointed at or selected
    Ref<Selectable> firstSelected;
    Ref<Button> back; // clicked by Escape and the gamepad's B
    bool backByEscape = true;

    std::optional<Vec2> lastSpot; // of the selection, which returns there from a dialogue or a control that went

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tolvenar
