/*
 * Feeds VirtualInput from the on-screen controls: Joystick sets axes, TouchLookArea adds motion
 * and TouchButton sets a button. The joystick measures from m_StartPos, which JoystickMover renews
 * after moving the stick under the finger. HideOnPC tells the menu manager when touch becomes, or
 * stops being, the last active device.
 */
#include "game/match/input/TouchControls.h"

#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/match/MenuManager.h"

namespace tolvenar {

void Joystick::Initialize() { m_StartPos = object.Get<UiRect>()->position; }

void Joystick::OnEnable() {
    Initialize();
    m_UseX = axesToUse != AxisOption::OnlyVertical;
    m_UseY = axesToUse != AxisOption::OnlyHorizontal;
    if (m_UseX) VirtualInput::RegisterAxis(horizontalAxisName);
    if (m_UseY) VirtualInput::RegisterAxis(verticalAxisName);
}

void Joystick::OnDisable() {
    // Hidden under a thumb, it would never hear of the lift.
    if (object.Get<UiRect>()) Deflect({});
    if (m_UseX) VirtualInput::RemoveAxis(horizontalAxisName);
    if (m_UseY) VirtualInput::RemoveAxis(verticalAxisName);
}

void Joystick::OnDrag(const PointerEvent& pointer) {
    const UiRect& knob = *object.Get<UiRect>();
    // The pointer's distance from the knob in the knob's own units, plus the knob's present shift
    // from its middle. axis.x scales both directions, so the scale must be uniform.
    Deflect((pointer.position - knob.ScreenPosition()) / knob.Frame().axis.x + knob.position - m_StartPos);
}

void Joystick::Deflect(Vec2 offset) {
    const auto range = static_cast<float>(MovementRange);
    const auto along = [&](bool used, const std::string& axis, float length) {
        if (!used) return 0.f;
        // With a range of 100, a length of 250.7 stops at 100 and gives 1. Inside the dead zone
        // the axis is 0, though the knob still moves.
        const float step = std::clamp(std::trunc(length), -range, range);
        VirtualInput::SetAxis(axis, std::abs(length) < deadZone ? 0 : step / range);
        return step;
    };
    object.Get<UiRect>()->position =
        m_StartPos + Vec2{along(m_UseX, horizontalAxisName, offset.x), along(m_UseY, verticalAxisName, offset.y)};
}

void JoystickMover::OnPointerDown(const PointerEvent& pointer) {
    Log::Info("har har");
    joy->OnPointerUp(pointer); // another finger may be holding the knob off its middle
    joyStick->SetScreenPosition(pointer.position);
    // Takes the knob's present position as the new middle, hence the release first.
    joy->Initialize();
}

void TouchLookArea::OnDrag(const PointerEvent& pointer) {
    // A drag over half the screen's height gives half of travelPerScreenHeight at any resolution.
    const Vec2 travel = pointer.delta * (travelPerScreenHeight / Screen::Size().y);
    VirtualInput::AddMotion(horizontalName, travel.x);
    VirtualInput::AddMotion(verticalName, travel.y);
}

void TouchButton::OnPointerDown(const PointerEvent&) { VirtualInput::SetButton(buttonName, true); }

void TouchButton::Release() const { VirtualInput::SetButton(buttonName, false); }

void HideOnPC::OnFrame() {
    // Leaves early unless the state has changed, so the menu manager is not called every frame.
    if (touching == (Input::LastActiveDevice() == Device::Touch)) return;
    touching = !touching;
    touching ? MenuManager::instance->ActivateMobile() : MenuManager::instance->DeactivateMobile();
}

void ControllerChoice::OnEnable() {
    controlsButton->label->text = "Phone Controls";
    controlsButton->onClick = [] { MenuManager::instance->LoadMenu(phoneControlsMenu); };
}

} // namespace tolvenar
