#pragma once

#include "engine/ui/UiHandler.h"
#include "game/match/MenuManager.h"

namespace tolvenar {

class Button;
class UiRect;

/// The knob of an on-screen stick, which feeds two virtual axes. Its lengths are UI units, so that it feels the same on
/// any screen.
class Joystick : public UiHandler {
public:
    enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };

    int MovementRange = 100; // along each axis
    AxisOption axesToUse = AxisOption::Both;
    std::string horizontalAxisName = "Horizontal", verticalAxisName = "Vertical";
    float deadZone = 1;

    /// The knob rests where it is now.
    void Initialize();

    void OnEnable() override;
    void OnDisable() override;
    bool TakesDrags() const override { return true; }
    void OnDrag(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent&) override { Deflect({}); }

private:
    void Deflect(Vec2 offset);

    Vec2 m_StartPos;
    bool m_UseX = false, m_UseY = false;
};

/// A zone that brings the stick to wherever a thumb lands in it.
class JoystickMover : public UiHandler {
public:
    Ref<UiRect> joyStick;
    Ref<Joystick> joy;

    void OnPointerDown(const PointerEvent& pointer) override;
    bool TakesDrags() const override { return true; }
    void OnDrag(const PointerEvent& pointer) override { joy->OnDrag(pointer); }
    void OnPointerUp(const PointerEvent& pointer) override { joy->OnPointerUp(pointer); }
};

/// A drag that starts here feeds two virtual motions.
class TouchLookArea : public UiHandler {
public:
    std::string horizontalName, verticalName;
    float travelPerScreenHeight = 1;

    bool TakesDrags() const override { return true; }
    void OnDrag(const PointerEvent& pointer) override;
};

/// Holds a virtual button down for as long as it is pressed.
class TouchButton : public UiHandler {
public:
    std::string buttonName;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { Release(); }
    void OnDisable() override { Release(); }

private:
    void Release() const;
};

/// Keeps the on-screen controls away until the screen is touched, and again once another device is used.
class HideOnPC : public Component {
public:
    void OnFrame() override;

private:
    bool touching = false;
};

/// Makes a menu button lead to the page of the on-screen controls.
class ControllerChoice : public Component {
public:
    static constexpr int phoneControlsMenu = MenuManager::PHONECONTROLS;

    Ref<Button> controlsButton;

    void OnEnable() override;
};

} // namespace tolvenar
