/*
 * Builds the frame and the rows that settings pages are made of. A page comes with a Showing
 * component, to which its owner can add handlers, and the rows return their texts and buttons so
 * that the caller can connect them to a setting.
 */
#include "content/menus/pages/SettingsWidgets.h"

#include "content/menus/kit/Flourishes.h"

namespace tolvenar {

Page AddSettingsPage(const MenuBuilder& menus, int id, const std::string& title, kit::Action onBack) {
    // Placed at dialogue depth so that it can lie over other menus. Callers should add to onShown,
    // as assigning to it would drop the scrim's handler.
    const Page page = menus.AddPage(id, title, std::move(onBack), MenuBuilder::Depth::Dialogue);
    // Outside a match there is nothing to hide, and the scene shows what the switches do.
    page.root.Add<Showing>().onShown = [scrim = page.root.Find("Scrim"), &game = menus.game] {
        scrim->SetActive(game.inGame);
    };
    return page;
}

Button& AddButtonRow(SceneObject& column, const std::string& label, float width, float buttonWidth,
                     kit::Action onClick) {
    SceneObject& room = kit::AddLabelledRow(column, label, width, buttonWidth);
    Button& button = kit::AddButton(room, label, place::Sized({buttonWidth, 72}), std::move(onClick));
    // The label was passed to give the button its name. Its text is cleared, since the row already
    // shows the label and the button has to show a value.
    button.label->text.clear();
    return button;
}

Stepper AddStepperRow(SceneObject& column, const std::string& label, float width, float valueWidth,
                      const std::function<void(bool increase)>& onStep) {
    constexpr float size = 68;
    SceneObject& room = kit::AddLabelledRow(column, label, width, valueWidth + 2 * size);
    const auto addArrow = [&](bool up) -> Button& {
        // The arrows flank the value: with a value width of 220 their centres lie (220 + 68) / 2 =
        // 144 from the middle, so they end at 178, half of the room's 220 + 2 * 68 = 356.
        const Placement spot = place::At(place::center, {(up ? 1.f : -1.f) * (valueWidth + size) / 2, 0}, {size, size});
        return kit::AddIconButton(room, (up ? "Raise " : "Lower ") + label, spot, [onStep, up] { onStep(up); },
                                  {.icon = up ? "right" : "left"});
    };
    // The order matches Stepper's fields, lower before raise.
    return {AddText(room, "", place::Fill(size + 8, 0, size + 8, 0), theme::Figures(36), theme::accent),
            addArrow(false), addArrow(true)};
}

} // namespace tolvenar
