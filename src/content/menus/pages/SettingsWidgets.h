#pragma once

#include "content/menus/MenuBuilder.h"

namespace tolvenar {

inline constexpr int settingsId = MenuManager::SETTINGS;

/// A page that opens from the main pages and, over the pause, during a match.
Page AddSettingsPage(const MenuBuilder& menus, int id, const std::string& title, kit::Action onBack = {});

/// A row with a label and a button; the row's name finds the button.
Button& AddButtonRow(SceneObject& column, const std::string& label, float width, float buttonWidth,
                     kit::Action onClick);

struct Stepper {
    Text& value;
    Button &lower, &raise; // named "Lower LABEL" and "Raise LABEL"
};

/// A row with a label and a value between two arrows.
Stepper AddStepperRow(SceneObject& column, const std::string& label, float width, float valueWidth,
                      const std::function<void(bool increase)>& onStep);

} // namespace tolvenar
