/*
 * Keeps the value within its range and shows it as a share on the fill and knob. Player input goes
 * through Pick, which raises `onChanged`, while code calls SetValue silently.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"

namespace tolvenar {

void Slider::SetValue(float wanted) {
    // The comparison is false for NaN, which thus ends up as `minValue`.
    value = wanted > minValue ? Clamp(wanted, minValue, maxValue) : minValue;
    const float share = InverseLerp(minValue, maxValue, value);
    if (fill) fill->SetFill(share);
    if (knob) knob->anchorMin.x = knob->anchorMax.x = share;
}

void Slider::Pick(float wanted) {
    const float before = value;
    SetValue(wanted);
    if (value != before) onChanged.Invoke(value);
}

bool Slider::Nudge(Vec2 direction) {
    if (direction.x == 0) return false;
    onUsed.Invoke();
    // With a range of 0 to 1 and 20 steps, a press moves the value by 0.05.
    Pick(value + direction.x * (maxValue - minValue) / static_cast<float>(keySteps));
    return true;
}

void Slider::OnPointerDown(const PointerEvent& pointer) {
    Selectable::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const PointerEvent& pointer) {
    if (!IsUsable()) return;
    const UiFrame frame = UiRect::FrameOf(object);
    Pick(Lerp(minValue, maxValue, InverseLerp(0, frame.size.x, frame.ToLocal(pointer.position).x)));
}

} // namespace tolvenar
