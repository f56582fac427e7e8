#pragma once

#include "engine/ui/Selectable.h"

namespace tolvenar {

class Image;
class UiRect;

/// A value picked along the width of its rectangle.
class Slider : public Selectable {
public:
    UiEvent<float> onChanged;
    float minValue = 0, maxValue = 1;
    int keySteps = 20; // presses from one end to the other
    Ref<Image> fill;
    Ref<UiRect> knob;

    float Value() const { return value; }
    /// Clamps.
    void SetValue(float wanted);

    bool Nudge(Vec2 direction) override;
    void OnCreate() override { SetValue(value); }
    void OnPointerDown(const PointerEvent& pointer) override;
    bool TakesDrags() const override { return true; }
    void OnDrag(const PointerEvent& pointer) override;

private:
    void Pick(float wanted);

    float value = 0;
};

} // namespace tolvenar
