#pragma once

#include "engine/input/InputMapper.h"
#include "engine/scene/Component.h"

#include <array>

namespace tolvenar {

class Button;
class Text;
class Toggle;

/// A settings page that rebinds actions, and tunes how one device looks around. Its changes to the mapping layer are
/// saved when it closes.
class ControlPage : public Component {
public:
    /// One row.
    struct CustomControl {
        Ref<Text> buttonNames;
        std::string actionName;
        AxisRange range = AxisRange::Full;
    };

    List<CustomControl> actions;
    Ref<Text> sensitivityText;
    std::array<Ref<Button>, 2> sensButtons; // lower, raise
    Ref<Toggle> invertY;

    /// Binds the row's action to whatever is pressed next.
    void ChangeControl(int id);
    virtual void UpdateButtons() = 0;

    void OnCreate() override;
    void OnEnable() override { UpdateButtons(); }
    void OnDisable() override;

protected:
    /// In the order in which a row looks for its binding; two at most.
    virtual List<Device> Devices() const = 0;
    void ShowBindings() const;
    void UpdateSensitivity(float shown, bool atLeast, bool atMost) const;
    /// Brings back the default bindings of the page's devices, and saves.
    void RestoreMaps();
    static void StoreInversion(const char* key, bool invert);

private:
    /// The first input on any of the page's devices ends every capture of the page.
    void OnInputMapped(const Binding& /*data*/) { UpdateButtons(); }

    std::array<InputMapper, 2> mappers;
};

/// The page of the keyboard and the mouse or, with `isMobile`, of the on-screen controls.
class ChangeInputControl : public ControlPage {
public:
    bool isMobile = false;
    float mobileAmount = 0.1f, mobileMax = 2.7f, mobileMin = 0.7f;

    void ChangeMouseSensitivity(bool increase);
    void ToggleInvert(bool invert);
    void RestoreDefault();

    void ChangeTouchSesnsitivity(bool increase);
    void ToggleMobileInvert(bool invert);
    void RestoreMobileDefaults();

    void UpdateButtons() override;

private:
    List<Device> Devices() const override;
};

/// The gamepad's page. It waits for one to be plugged in.
class ChangeGamepadControl : public ControlPage {
public:
    Ref<SceneObject> noControllerPopUP;
    float contAmount = 0.5f, contMax = 14.6f, contMin = 0.5f;

    /// That of the look stick.
    void ChangeMouseSensitivity(bool increase);
    void ToggleInvert(bool invert);
    void RestoreDefault();

    void UpdateButtons() override;
    void OnFrame() override;

private:
    List<Device> Devices() const override { return {Device::Gamepad}; }
};

} // namespace tolvenar
