/*
 * Runs the settings pages that rebind actions and tune looking around. Picking a row starts a
 * capture on each of the page's devices, and the mappers' callbacks lead back to UpdateButtons,
 * which redraws the page from stored state; the other changes end the same way. Mouse and touch
 * sensitivity and the mouse's inversion go through InputActions, while the gamepad's settings and
 * the touch inversion are preferences that the match's input state has to reload.
 */
#include "game/screens/settings/ControlPages.h"

#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/match/input/ActionNames.h"
#include "game/match/input/InputManager.h"

namespace tolvenar {
namespace {

constexpr const char* lookVertical = actions::lookVertical;

/// Hands changed preferences to the input state.
void SaveAndApply() {
    Preferences::Save();
    InputManager::instance->myInput->LoadSettings();
}

/// The last step up may pass `most`; none goes below `least`.
float Stepped(float value, bool up, float step, float least, float most) {
    // With the gamepad's step of 0.5 and limit of 14.6, 14.5 still rises to 15 and then stays
    // there. Going down, 0.5 is held at 0.5.
    if (!up) return std::max(value - step, least);
    return value < most ? value + step : value;
}

float StickSensitivity() {
    return Preferences::GetFloat(Controls::controllerSensitivityKey, Controls::defaultControllerSensitivity);
}

} // namespace

void ControlPage::OnCreate() {
    for (InputMapper& mapper : mappers) {
        mapper.refuseModifiedKeys = true; // and it replaces any other binding that is not protected
        mapper.onInputMapped = [this](const Binding& data) { OnInputMapped(data); };
        // Brings back the row's binding text in place of the "Press one..." prompt.
        mapper.onGaveUp = [this] { UpdateButtons(); };
    }
}

void ControlPage::OnDisable() {
    // A capture left running could turn a press made elsewhere into a binding.
    for (InputMapper& mapper : mappers) mapper.Stop();
    InputActions::Save();
}

void ControlPage::ChangeControl(int id) {
    const CustomControl& row = actions[id];
    row.buttonNames->text = "Press one...";
    for (std::size_t i = 0; const Device device : Devices()) mappers.at(i++).Start(device, row.actionName, row.range);
}

void ControlPage::ShowBindings() const {
    for (const CustomControl& row : actions) {
        std::optional<Binding> binding;
        // The first device that has a binding wins: an action bound on both keyboard and mouse
        // shows its key.
        for (const Device device : Devices())
            if (!binding) binding = InputActions::Find(device, row.actionName, row.range);
        row.buttonNames->text = binding ? binding->ElementName() : "NONE!";
    }
}

void ControlPage::UpdateSensitivity(float shown, bool atLeast, bool atMost) const {
    // Repeated steps of a tenth can end just below a whole number, so this rounds; cutting off
    // would turn 6.9999 into 6.
    sensitivityText->SetNumber(static_cast<int>(std::lrint(shown)));
    sensButtons[0]->SetInteractable(!atLeast);
    sensButtons[1]->SetInteractable(!atMost);
}

void ControlPage::RestoreMaps() {
    for (const Device device : Devices()) InputActions::RestoreDefaultMap(device);
    InputActions::Save();
    UpdateButtons();
}

void ControlPage::StoreInversion(const char* key, bool invert) {
    Preferences::SetInt(key, invert ? 1 : 0);
    SaveAndApply();
}

List<Device> ChangeInputControl::Devices() const {
    return isMobile ? List<Device>{Device::Touch} : List<Device>{Device::Keyboard, Device::Mouse};
}

// The limits lie half a step short of the ends, which the sums of tenths never meet exactly.
void ChangeInputControl::UpdateButtons() {
    ShowBindings();
    // Touch is counted from its minimum: with mobileMin at 0.7, a sensitivity of 1 is shown as (1
    // - 0.7) * 10 = 3.
    const float value = isMobile ? InputActions::TouchSensitivity() - mobileMin : InputActions::MouseSensitivity();
    const bool atLeast = value < 0.15f;
    const bool atMost = value > (isMobile ? 2.65f : 0.95f);
    UpdateSensitivity(value * 10, atLeast, atMost);
    invertY->SetOn(isMobile ? Preferences::GetInt(Controls::touchInvertKey) != 0
                            : InputActions::Inverted(Device::Mouse, lookVertical));
}

void ChangeInputControl::ChangeMouseSensitivity(bool increase) {
    constexpr float step = 0.1f;
    InputActions::SetMouseSensitivity(Stepped(InputActions::MouseSensitivity(), increase, step, step, 1));
    UpdateButtons();
}

void ChangeInputControl::ToggleInvert(bool invert) {
    InputActions::SetInverted(Device::Mouse, lookVertical, invert);
    UpdateButtons();
}

void ChangeInputControl::RestoreDefault() {
    constexpr float defaultSensitivity = 0.3f;
    // Set ahead of RestoreMaps, which saves and redraws the page.
    InputActions::SetMouseSensitivity(defaultSensitivity);
    RestoreMaps();
}

void ChangeInputControl::ChangeTouchSesnsitivity(bool increase) {
    const float value = InputActions::TouchSensitivity();
    InputActions::SetTouchSensitivity(Stepped(value, increase, mobileAmount, mobileMin, mobileMax));
    UpdateButtons();
}

void ChangeInputControl::ToggleMobileInvert(bool invert) {
    // Without a touch binding there is no look to turn over.
    if (InputActions::Find(Device::Touch, lookVertical)) StoreInversion(Controls::touchInvertKey, invert);
    // Redraws even when nothing was stored, which sets the toggle back to the stored state.
    UpdateButtons();
}

void ChangeInputControl::RestoreMobileDefaults() {
    StoreInversion(Controls::touchInvertKey, false);
    InputActions::SetTouchSensitivity(1);
    RestoreMaps();
}

void ChangeGamepadControl::OnFrame() {
    // The pop-up belongs on screen exactly when no gamepad is connected. Equal values mean that
    // one has come or gone, so the page is redrawn on that change and not in each frame.
    if (noControllerPopUP->IsActive() == Input::GamepadConnected()) UpdateButtons();
}

void ChangeGamepadControl::UpdateButtons() {
    constexpr float leastLowerable = 0.6f;
    noControllerPopUP->SetActive(!Input::GamepadConnected());
    if (!Input::GamepadConnected()) return Log::Info("Listening for controller");
    ShowBindings();
    const float value = StickSensitivity();
    const bool atLeast = value < leastLowerable;
    // The scale is doubled for display: 0.5 reads 1 and counts as the lowest, while 15 reads 30
    // and lies above contMax, which switches the raise button off.
    UpdateSensitivity(value * 2, atLeast, value > contMax);
    invertY->SetOn(Preferences::GetInt(Controls::controllerInvertKey) == 1);
}

void ChangeGamepadControl::ChangeMouseSensitivity(bool increase) {
    Preferences::SetFloat(Controls::controllerSensitivityKey,
                          Stepped(StickSensitivity(), increase, contAmount, contMin, contMax));
    SaveAndApply();
    UpdateButtons();
}

void ChangeGamepadControl::ToggleInvert(bool invert) {
    StoreInversion(Controls::controllerInvertKey, invert);
    UpdateButtons();
}

void ChangeGamepadControl::RestoreDefault() {
    Preferences::SetFloat(Controls::controllerSensitivityKey, Controls::defaultControllerSensitivity);
    StoreInversion(Controls::controllerInvertKey, false);
    RestoreMaps();
}

} // namespace tolvenar
