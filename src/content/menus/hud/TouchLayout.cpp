/*
 * Turns the HUD into a touch screen layout without a second set of plates. A stick, a look area
 * and two corner buttons are added beneath the plates, and invisible buttons are laid over the
 * plates themselves. A hidden layout object is the switch: when it is shown, the plates move and
 * grow round the right thumb, and when it is hidden, they go back. The HUD recipe has to have run,
 * since its plates are found through the menu manager's fields.
 */
#include "content/match/DefaultControls.h"
#include "content/menus/Pages.h"
#include "content/menus/kit/Flourishes.h"
#include "game/match/input/ActionNames.h"
#include "game/match/input/TouchControls.h"
#include "game/screens/widgets/Switches.h"

namespace tolvenar {
namespace {

void AddLooking(SceneObject& area) {
    auto& look = area.Add<TouchLookArea>();
    look.horizontalName = touch::lookHorizontal;
    look.verticalName = touch::lookVertical;
    look.travelPerScreenHeight = 3.6f; // half a turn
}

Image& AddDisc(SceneObject& parent, const std::string& name, const Placement& placement, Color color) {
    Image& disc = AddPanel(parent, name, placement, color, Image::round);
    disc.border = 4;
    disc.borderColor = palette::snow.WithAlpha(0.85f);
    return disc;
}

void AddStick(SceneObject& controls) {
    Placement home = place::At(place::bottomLeft, {290, 470}, {300, 300});
    // Makes the position mean the middle of the stick. The base is 300 across, so it spans 140 to
    // 440 from the left and 320 to 620 from the bottom.
    home.pivot = place::center;
    SceneObject& base = AddDisc(controls, "Stick", home, theme::dark.WithAlpha(0.3f)).object;
    Image& knob = AddDisc(base, "Knob", place::Sized({150, 150}), palette::snow.WithAlpha(0.75f));
    knob.shade = theme::quiet;
    // Over the knob, so that a thumb that lands there makes a new middle too.
    auto& zone = AddRect(controls, "Stick zone", {.anchorMax = {0.42f, 0.8f}}).object.Add<JoystickMover>();
    zone.joyStick = base.Get<UiRect>();
    zone.joy = knob.object.Add<Joystick>();
    zone.joy->horizontalAxisName = touch::stickHorizontal;
    zone.joy->verticalAxisName = touch::stickVertical;
    zone.joy->deadZone = 10;
}

/// A little larger than `plate`, which it lights while it is held.
SceneObject& MakePressable(SceneObject& plate, const char* action) {
    Image& glow = AddPanel(plate, std::string("Touch ") + action, place::Fill(-8), Color::clear, Image::round);
    glow.object.Add<TouchButton>().buttonName = action;
    auto& trigger = glow.object.Add<EventTrigger>();
    trigger.onDown = [&glow] { glow.color = Color::white.WithAlpha(0.35f); };
    trigger.onUp = [&glow] { glow.color = Color::clear; };
    // A button that is hidden while held may miss its release, so the light is cleared again on
    // showing; otherwise it could come back lit.
    glow.object.Add<Showing>().onShown = [&glow] { glow.color = Color::clear; };
    return glow.object;
}

void AddCornerButton(SceneObject& controls, float x, const char* action, const std::string& icon) {
    SceneObject& plate =
        AddDisc(controls, action, place::At(place::topRight, {x, -24}, {108, 108}), theme::well).object;
    AddPicture(plate, "Icon", place::Fill(26), kit::Icon(icon));
    MakePressable(plate, action);
}

/// Keeps a part of the HUD at that spot from the bottom right corner while the layout shows.
void Rearrange(Showing& layout, SceneObject& part, Vec2 position, float scale = 1) {
    const Ref<UiRect> rect = part.Get<UiRect>();
    layout.onShown.Add([rect, position, scale] {
        // Keeps the part's size and changes its anchor and position. With the pivot set to the
        // middle just below, `position` is the centre of the part and the scale grows evenly
        // around it.
        static_cast<Placement&>(*rect) = place::At(place::bottomRight, position, rect->size);
        rect->pivot = place::center;
        rect->object.SetLocalScale(scale);
    });
    // Copies the placement now, while it is still the usual one, so this has to be called before
    // the layout is first shown.
    layout.onHidden.Add([rect, usual = static_cast<const Placement&>(*rect)] {
        // The part can be gone before the layout hides, for instance while the scene is taken
        // down.
        if (!rect) return;
        static_cast<Placement&>(*rect) = usual;
        rect->object.SetLocalScale(1);
    });
}

} // namespace

// The HUD's own plates become the buttons, gathered round the right thumb, so they show pictures and cooldowns as ever.
void pages::TouchLayout(MenuBuilder& menus) {
    MenuManager& menu = menus.menu;
    menus.managers.Add<HideOnPC>();
    menus.touchControls->SetSiblingIndex(0); // beneath the plates
    SceneObject& controls = AddRect(*menus.touchControls, "Controls").object;
    controls.SetActive(false);
    AddLooking(AddRect(controls, "Look area").object);
    AddStick(controls);
    AddCornerButton(controls, -190, actions::pause, "pause");
    AddCornerButton(controls, -322, actions::tab, "chart");

    SceneObject& layout = menu.Panel(MenuManager::INGAME)->AddChild("Touch layout");
    layout.SetActive(false);
    // Replaces the list, so it has to come before the buttons are added to it below.
    menu.mobileControls = {layout};
    auto& switching = layout.Add<EnableActivate>();
    switching.toActivate = controls;
    switching.leftAttack = menu.attackImages[0];
    switching.rightAttack = menu.attackImages[1];
    auto& showing = layout.Add<Showing>();

    const auto addButton = [&](const Image& picture, const char* action, Vec2 position, float scale) -> SceneObject& {
        // The HUD's pictures are direct children of their plates, so the parent is what has to
        // move and take the press.
        SceneObject& plate = *picture.object.Parent();
        Rearrange(showing, plate, position, scale);
        SceneObject& button = MakePressable(plate, action);
        button.SetActive(false);
        menu.mobileControls.Add(button);
        return button;
    };
    // The two attack buttons are look areas as well, so the thumb that holds an attack can also
    // drag to aim. The scale of 1.8 makes this plate about 245 across, from 136.
    AddLooking(addButton(*menu.attackImages[0], actions::leftClick, {-210, 200}, 1.8f));
    AddLooking(addButton(*menu.attackImages[1], actions::rightClick, {-125, 435}, 1.25f));
    addButton(*menu.attackImages[2], actions::jump, {-455, 115}, 1.55f);
    addButton(*menu.attackImages[3], actions::shift, {-385, 365}, 1.45f);
    addButton(*menu.mobilePickup, actions::pickUp, {-640, 115}, 1.3f);
    // Lies almost on the spot of the pick-up button. That one belongs to the Bixel's parts and
    // this one to Santa's, and the same goes for the ammo and the power-up below.
    addButton(*menu.ultimateBar, actions::ultimate, {-655, 115}, 1);
    Rearrange(showing, *menu.santaAmmo->object.Parent(), {-165, 590});
    Rearrange(showing, menu.powerUpIcon->object, {-110, 610});
    Rearrange(showing, menu.powerUpTime->object, {-244, 610});
}

} // namespace tolvenar
