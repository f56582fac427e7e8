/*
 * Builds the settings pages for keyboard and mouse, gamepad and touch, and the row of buttons that
 * leads to them. Tables of rows name the actions that can be rebound; AddBindings turns them into
 * buttons and fills the controller's own list in the same order. AddLook wires sensitivity,
 * inversion and the restore button through member pointers, which lets all three pages share it.
 * The touch page also reads the stick's saved settings while it is built and applies them at once,
 * then applies and saves each later change.
 */
#include "content/menus/Pages.h"
#include "content/menus/pages/SettingsWidgets.h"
#include "engine/platform/Preferences.h"
#include "game/match/input/ActionNames.h"
#include "game/match/input/TouchControls.h"
#include "game/screens/settings/ControlPages.h"
#include "game/screens/settings/Pickers.h"

namespace tolvenar {
namespace {

constexpr int keyboardId = MenuManager::KEYBOARDCONTROLS;
// The padding comes off both sides: 520 - 2 * 28 leaves 464 for a row inside the look card.
constexpr float lookWidth = 520, lookInner = lookWidth - 2 * theme::padding, cardHeight = 860;

// The range picks one half of an axis, so two rows can share an action: Forward is the positive
// half of moveVertical and Backward the negative half. Buttons keep the full range.
struct Row {
    const char *label, *action;
    AxisRange range = AxisRange::Full;
};

constexpr Row moveRows[] = {{"Forward", actions::moveVertical, AxisRange::Positive},
                            {"Left", actions::moveHorizontal, AxisRange::Negative},
                            {"Backward", actions::moveVertical, AxisRange::Negative},
                            {"Right", actions::moveHorizontal, AxisRange::Positive}};
// Used by both the keyboard and the gamepad page. Movement and chat have tables of their own
// because the gamepad page leaves them out.
constexpr Row buttonRows[] = {{"Attack", actions::leftClick}, {"Second attack", actions::rightClick},
                              {"Jump", actions::jump},        {"Special move", actions::shift},
                              {"Pick up", actions::pickUp},   {"Ultimate", actions::ultimate},
                              {"Scores", actions::tab}};
constexpr Row chatRow[] = {{"Chat", actions::chat}};

void AddBindings(const MenuBuilder& menus, const Page& page, ControlPage& controls,
                 std::initializer_list<std::span<const Row>> groups) {
    // Two columns share what the padding and one gap leave over: (1210 - 56 - 14) / 2 = 570 for
    // each row.
    constexpr float width = 1210, rowWidth = (width - 2 * theme::padding - theme::gap) / 2;
    SceneObject& card = kit::AddCard(page.body, place::At(place::left, {}, {width, cardHeight}), "Actions");
    SceneObject& grid = AddGrid(card, place::Fill(), 2, theme::gap, place::topLeft);
    for (const auto rows : groups) {
        for (const Row& row : rows) {
            // The count before adding is the index that this row's entry gets below, so the button
            // and its entry agree as long as exactly one entry is added per button. On the
            // keyboard page Forward is 0, Attack 4 and Chat 11; on the gamepad page Attack is 0.
            const int id = controls.actions.Count();
            Button& button =
                AddButtonRow(grid, row.label, rowWidth, 290, [&controls, id] { controls.ChangeControl(id); });
            controls.actions.Add({button.label, row.action, row.range});
            // The first row over all groups is selected when the page opens, not the first of each
            // group.
            if (id == 0) menus.SetFirstSelected(page.id, button);
        }
    }
    AddText(card, "Choose an action, then press what should do it.", place::Band(place::bottom, 10, 60),
            theme::Body(32, place::center), theme::quiet);
}

/// Returns the column of its rows.
template <class Controls>
SceneObject& AddLook(const Page& page, Controls& controls, void (Controls::*step)(bool), void (Controls::*invert)(bool),
                     void (Controls::*restore)()) {
    // The methods come in as pointers because the touch page uses the same class as the keyboard
    // page but calls other methods on it. The controls are captured by reference and have to live
    // as long as these widgets.
    SceneObject& card = kit::AddCard(page.body, place::At(place::right, {}, {lookWidth, cardHeight}), "Look");
    SceneObject& column = AddColumn(card, place::Fill(), theme::gap);
    const Stepper stepper =
        AddStepperRow(column, "Sensitivity", lookInner, 80, [&controls, step](bool up) { (controls.*step)(up); });
    controls.sensitivityText = stepper.value;
    controls.sensButtons = {stepper.lower, stepper.raise};
    controls.invertY = kit::AddCheckBox(column, "Invert up and down", place::Sized({lookInner, 88}));
    controls.invertY->onChanged = [&controls, invert](bool on) { (controls.*invert)(on); };
    // Hangs on the card and not in the column, so it stays at the bottom however many rows the
    // column gets.
    kit::AddButton(card, "Restore Defaults", place::Band(place::bottom, 0, 88),
                   [&controls, restore] { (controls.*restore)(); }, {palette::orange});
    return column;
}

void AddKeyboardPage(const MenuBuilder& menus) {
    using Controls = ChangeInputControl;
    const Page page = AddSettingsPage(menus, keyboardId, "Keyboard and Mouse", menus.Opens(settingsId));
    auto& controls = page.root.Add<Controls>();
    AddBindings(menus, page, controls, {moveRows, buttonRows, chatRow});
    AddLook(page, controls, &Controls::ChangeMouseSensitivity, &Controls::ToggleInvert, &Controls::RestoreDefault);
}

void AddGamepadPage(const MenuBuilder& menus) {
    using Controls = ChangeGamepadControl;
    const Page page = AddSettingsPage(menus, MenuManager::CONTROLLERCONTROLS, "Gamepad", menus.Opens(settingsId));
    auto& controls = page.root.Add<Controls>();
    AddBindings(menus, page, controls, {buttonRows});
    AddLook(page, controls, &Controls::ChangeMouseSensitivity, &Controls::ToggleInvert, &Controls::RestoreDefault);

    // Its button goes back to the settings rather than just closing the dialogue, so the player
    // does not land on bindings that cannot be set without a gamepad.
    const kit::Dialogue popUp = kit::AddDialogue(page.root, "No gamepad", {760, 380});
    AddText(popUp.body, "Plug one in, and it will show up here.", place::Fill(0, 0, 0, 110), theme::Paragraph(36),
            theme::text);
    popUp.focus.back =
        kit::AddButton(popUp.body, "Back", place::At(place::bottom, {}, {300, 90}), menus.Opens(settingsId));
    controls.noControllerPopUP = popUp.root;
}

/// How far the thumb travels for full speed, and whether the stick comes to it.
void AddStickRows(SceneObject& column, SceneObject& touchControls) {
    constexpr const char *reachKey = "StickReach", *fixedKey = "FixedStick";
    constexpr int reachStep = 25, longestReach = 300;
    constexpr float rowWidth = 570;
    // Both the stick and its zone must exist somewhere under the touch controls, as neither search
    // result is checked.
    Joystick& stick = *touchControls.GetInChildren<Joystick>(Search::All);
    auto& reach = column.Add<IntUiSwitch>();
    reach.increment = reachStep;
    // With nothing saved, the stick keeps the reach it was built with. A saved value is forced
    // into 25 to 300, so 500 becomes 300 and 0 becomes 25, and the switch and the stick start out
    // with the same number.
    reach.startAmount = stick.MovementRange =
        std::clamp(Preferences::GetInt(reachKey, stick.MovementRange), reachStep, longestReach);
    reach.t = AddStepperRow(column, "Stick reach", rowWidth, 80, [&reach, &stick](bool up) {
                  if (!up) reach.Decrease();
                  // The upper limit is tested before the step is taken: 275 still goes up to 300,
                  // while 300 stays put.
                  if (up && reach.startAmount < longestReach) reach.Increase();
                  // One assignment changes the live stick, and its result is what gets saved, so
                  // the two cannot drift apart.
                  Preferences::SetInt(reachKey, stick.MovementRange = reach.startAmount);
              }).value;
    reach.t->SetNumber(reach.startAmount);

    // A fixed stick is one whose zone is switched off.
    JoystickMover& zone = *touchControls.GetInChildren<JoystickMover>(Search::All);
    auto& style = column.Add<TextUiSwitch>();
    style.loop = true;
    style.options = {"Floating", "Fixed"};
    // Anything but a saved 1 counts as Floating, which keeps the index within the two options even
    // if the preference holds some other number.
    style.curId = Preferences::GetInt(fixedKey) == 1 ? 1 : 0;
    // The stick's place is copied here, while the page is being built, and later calls put the
    // stick back there. Without that, a stick that is made fixed after it was moved would stay
    // wherever it happened to be.
    const auto apply = [&style, &zone, home = zone.joyStick->position] {
        zone.object.SetActive(style.curId == 0);
        zone.joyStick->position = home;
    };
    // Makes the saved choice count from the start, without the player having to open this page.
    apply();
    style.t = AddStepperRow(column, "Stick", rowWidth, 160, [&style, apply](bool up) {
                  up ? style.Increase() : style.Decrease();
                  Preferences::SetInt(fixedKey, style.curId);
                  apply();
              }).value;
}

void AddTouchPage(const MenuBuilder& menus) {
    using Controls = ChangeInputControl;
    const Page page =
        AddSettingsPage(menus, ControllerChoice::phoneControlsMenu, "Phone Controls", menus.Opens(settingsId));
    auto& controls = page.root.Add<Controls>();
    // The keyboard page uses the same class, so this flag tells the two apart. No bindings are
    // added here, and the list of actions gets no entries from this page.
    controls.isMobile = true;
    AddLook(page, controls, &Controls::ChangeTouchSesnsitivity, &Controls::ToggleMobileInvert,
            &Controls::RestoreMobileDefaults);

    SceneObject& card = kit::AddCard(page.body, place::At(place::left, {}, {1210, cardHeight}), "On the screen");
    // The row holds two wells of 570 and a gap of 14, which is 1154, the inner width of the card.
    // The stick rows below use the same measure and line up with them.
    SceneObject& halves = AddRow(card, place::Band(place::top, 0, 600), theme::gap);
    const std::pair<const char*, const char*> lessons[] = {
        {"touch-stick", "Put a thumb down on the left, and push to walk."},
        {"touch-look", "Drag on the right to look around, also from an attack button."}};
    for (const auto& [icon, lesson] : lessons) {
        SceneObject& half = kit::AddWell(halves, place::Sized({570, 600})).object;
        AddPicture(half, "Picture", place::At(place::top, {0, -50}, {340, 340}), kit::Icon(icon));
        AddText(half, lesson, place::Band(place::bottom, 20, 170, 30), theme::Paragraph(36), theme::text);
    }
    AddStickRows(AddRow(card, place::Band(place::bottom, 0, 110), theme::gap), *menus.touchControls);
}

} // namespace

void pages::ControlSettings(const MenuBuilder& menus, SceneObject& row) {
    AddKeyboardPage(menus);
    AddGamepadPage(menus);
    AddTouchPage(menus);
    const auto buttons =
        MenuBuilder::AddEntries(row,
                                {{"Keyboard and Mouse", menus.Opens(keyboardId), {.icon = "keyboard"}},
                                 {"Gamepad", menus.Opens(MenuManager::CONTROLLERCONTROLS), {.icon = "gamepad"}},
                                 {"Touch", {}, {.icon = "touch-look"}}},
                                {568, 100});
    // The Touch entry has no action of its own, and its button is handed to ControllerChoice
    // instead. This relies on Touch being the last entry in the list above.
    buttons.back()->object.Add<ControllerChoice>().controlsButton = buttons.back().As<Button>();
}

} // namespace tolvenar
