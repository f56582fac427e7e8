/*
 * Creates the canvas and puts panels and pages on it. AddMenuPanel makes an empty, inactive panel
 * and enters it in the menu manager under its id; AddPage builds on that with a back button,
 * heading, corner, body and keyboard focus. The builder keeps references to the managers, so the
 * managers object must already have all three and must outlive it.
 */
#include "content/menus/MenuBuilder.h"

#include "content/menus/kit/Flourishes.h"
#include "content/sound/Sounds.h"
#include "engine/ui/Canvas.h"

namespace tolvenar {

MenuBuilder::MenuBuilder(SceneObject& managers)
    : managers(managers),
      menu(*managers.Get<MenuManager>()),
      game(*managers.Get<GameManager>()),
      network(*managers.Get<BixelNetworkManager>()) {
    SceneObject& canvas = managers.AddChild("Canvas").Add<Canvas>().object;
    canvas.Add<MenuSounds>();
    // The layers are added in the order of the array.
    for (auto& depth : depths) depth = canvas.AddChild("Depth");
}

SceneObject& MenuBuilder::AddMenuPanel(int id, const std::string& name, Depth depth) const {
    if (menu.Panel(id)) throw std::logic_error(fmt::format("two panels have the menu id {}", id));
    SceneObject& panel = AddRect(At(depth), name).object;
    panel.SetActive(false);
    // Grows both lists together and never shrinks them: with 3 entries, id 7 makes 8, and the ids
    // between stay empty until their panels come.
    menu.menus.resize(std::max(menu.menus.Count(), id + 1));
    menu.firstSelected.resize(menu.menus.size());
    menu.menus[id] = panel;
    return panel;
}

Page MenuBuilder::AddPage(int id, const std::string& title, kit::Action onBack, Depth depth) const {
    SceneObject& root = AddMenuPanel(id, title, depth);
    if (depth != Depth::Page) kit::AddScrim(root, 0.85f);
    // Captures the menu manager and not the builder, so the button still works once the builder is
    // gone.
    if (!onBack) onBack = [&menu = menu] { menu.SettingsBackButton(); };

    Placement backSpot = place::At(place::topLeft, {104, -84}, {96, 96});
    // With the pivot in the middle, the offset gives the button's centre.
    backSpot.pivot = place::center;
    Button& back = kit::AddIconButton(root, "Back", backSpot, std::move(onBack), {theme::stop, "back"});
    back.onUsed = [] { MenuSounds::Play(sounds::ButtonBack); };
    Text& heading = AddText(root, title, place::At(place::topLeft, {196, -36}, {900, 96}),
                            theme::Heading(76, place::left), theme::text);
    heading.shade = palette::ice;
    SceneObject& corner = AddRow(root, place::At(place::topRight, {-80, -36}, {740, 96}), theme::gap, place::right);
    SceneObject& body = AddRect(root, "Body", place::At(place::center, {0, -64}, {1760, 880})).object;
    Entrance::AddTo(body);

    auto& focus = root.Add<FocusScope>();
    // Pages above the lowest depth keep the focus to themselves and also get a scrim.
    focus.modal = depth != Depth::Page;
    focus.back = back;
    // Must follow the FocusScope, which this call dereferences.
    SetFirstSelected(id, back);
    return {id, root, body, corner, heading, back};
}

// The menu manager and the panel's focus scope both store the first control, so set it here to
// keep them equal. A bare panel from AddMenuPanel has no scope until one is added.
void MenuBuilder::SetFirstSelected(int id, Selectable& control) const {
    menu.firstSelected[id] = control.object;
    menu.Panel(id)->Get<FocusScope>()->firstSelected = control;
}

kit::Action MenuBuilder::Opens(int id) const {
    return [&menu = menu, id] { menu.LoadMenu(id); };
}

List<Ref<Selectable>> MenuBuilder::AddEntries(SceneObject& parent, const List<MenuEntry>& entries, Vec2 size) {
    List<Ref<Selectable>> buttons;
    for (const MenuEntry& entry : entries) {
        Button& button = kit::AddButton(parent, entry.label, place::Sized(size), entry.onClick, entry.look);
        // Runs after the button is complete, so an entry can adjust whatever it likes.
        if (entry.finish) entry.finish(button);
        buttons.Add(button);
    }
    return buttons;
}

} // namespace tolvenar
