#pragma once

#include "engine/ui/Selectable.h"

namespace tolvenar {

class Button;
class Text;

/// One choice out of a list that opens on top of everything.
class Dropdown : public Selectable {
public:
    UiEvent<int> onChanged;
    List<std::string> options;
    Ref<Text> caption;
    Color listColor = Color::gray;
    /// Adds the button of one option, of the given size, to the open list.
    std::function<Button&(SceneObject& list, const std::string& option, Vec2 size, bool chosen)> addRow;

    int Value() const { return value; }
    /// Clamps.
    void SetValue(int index);
    bool IsOpen() const { return static_cast<bool>(popup); }

    void Submit() override;
    void OnCreate() override { SetValue(value); }
    void OnDisable() override;

private:
    void Choose(int index);
    void Close();

    int value = 0;
    Ref<SceneObject> popup;
};

} // namespace tolvenar
