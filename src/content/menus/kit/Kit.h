#pragma once

#include "content/menus/kit/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiGroup.h"

/// The pieces that every page is made of. Each adds a new child to `parent`. Icons are named as in assets/icons/menu.
namespace tolvenar::kit {

using Action = std::function<void()>;

Picture Icon(const std::string& name);

// Surfaces

/// A snow-capped card. Returns the room within it, below the title if it has one.
SceneObject& AddCard(SceneObject& parent, const Placement& placement, const std::string& title = {});
/// A darker hollow for a row, a value or a picture.
Image& AddWell(SceneObject& parent, const Placement& placement, float corner = theme::corner);
/// Dims all that is drawn before it.
void AddScrim(SceneObject& parent, float opacity = 0.6f);
/// A picture with rounded corners and a rim, cropped to fill its place.
Image& AddFramedPicture(SceneObject& parent, const Placement& placement, Picture picture = {});
/// A well with a fill in it; returns the fill.
Image& AddBar(SceneObject& parent, const Placement& placement, Color color);
/// A well with a label on its left, for a column. Returns the room on its right, `valueWidth` wide.
SceneObject& AddLabelledRow(SceneObject& parent, const std::string& label, float width, float valueWidth);
/// A small card in the middle that says what is being waited for.
SceneObject& AddWaitingCard(SceneObject& parent, const std::string& doing);
/// The game's name in dancing letters, 1000 x 300 units at scale 1.
SceneObject& AddLogo(SceneObject& parent, Vec2 corner, Vec2 position, float scale = 1);

// Controls

struct ButtonLook {
    Color color = theme::plain;
    std::string icon;
};

/// Gives a control of a page's own making the outline and the sounds of all the others. Call it before adding its face.
void Dress(Selectable& control, float corner = theme::corner);

Button& AddButton(SceneObject& parent, const std::string& label, const Placement& placement, Action onClick,
                  const ButtonLook& look = {});
/// Round, with only its icon; `name` is what tests find it by.
Button& AddIconButton(SceneObject& parent, const std::string& name, const Placement& placement, Action onClick,
                      const ButtonLook& look);
/// A tick box with its label.
Toggle& AddCheckBox(SceneObject& parent, const std::string& label, const Placement& placement);
/// One of a set of choices, lit while it is on. Its handler switches the others off.
Toggle& AddChoice(SceneObject& parent, const std::string& label, const Placement& placement);
/// A row of choices that does so by itself, with the first one on.
List<Ref<Toggle>> AddTabs(SceneObject& parent, const Placement& placement, const List<std::string>& labels,
                          float tabWidth, const std::function<void(int)>& onChosen);
Slider& AddSlider(SceneObject& parent, const std::string& name, const Placement& placement);
Dropdown& AddDropdown(SceneObject& parent, const std::string& name, const Placement& placement,
                      List<std::string> options);
/// Its name is also the hint that it shows while empty.
InputField& AddField(SceneObject& parent, const std::string& name, const Placement& placement, int characterLimit = 24);

struct NumberRange {
    int lowest = 1, highest = 99, step = 1;
    int fallback = 30; // for a field left empty
};

/// A whole number between the buttons "Fewer NAME" and "More NAME", which stand outside its place, so that a gamepad
/// can set it too. `onChanged` runs once the field holds a valid number.
InputField& AddNumberField(SceneObject& parent, const std::string& name, const Placement& placement, NumberRange range,
                           const Action& onChanged);
/// A list that stacks the rows added to its `content`, with a scroll bar on its right.
ScrollList& AddList(SceneObject& parent, const Placement& placement);

// Dialogues

struct Dialogue {
    SceneObject& root; // hidden at first
    SceneObject& body;
    FocusScope& focus;
};

/// A card in the middle of the dimmed screen that keeps the focus while it shows.
Dialogue AddDialogue(SceneObject& parent, const std::string& title, Vec2 size);
/// The same on an object that exists already, such as a menu panel.
Dialogue MakeDialogue(SceneObject& root, const std::string& title, Vec2 size);

} // namespace tolvenar::kit
