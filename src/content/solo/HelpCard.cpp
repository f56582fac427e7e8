/*
 * Builds the help shown during solo play and keeps it current from frame to frame. Cards and
 * announcements are made inactive on a help canvas, to be activated when their step comes. While a
 * card is up, its key caps follow the device and bindings in use, and its way hint points to the
 * goal; the canvas as a whole fades out whenever the HUD is not in view. AddWayHint needs the root
 * that AddHelpCard returned, since it looks up the plate in it.
 */
#include "content/solo/HelpCard.h"

#include "content/menus/kit/Flourishes.h"
#include "content/menus/kit/Kit.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/Layers.h"
#include "game/characters/Character.h"
#include "game/match/GameManager.h"
#include "game/match/MenuManager.h"
#include "game/match/input/ActionNames.h"

namespace tolvenar {
namespace {

constexpr float keyHeight = 54, keyMargin = 18;
constexpr float underfootHeight = 0.3f; // of the window, for the marker of a goal below the screen: clear of the HUD

std::string TouchName(std::string_view action) {
    using namespace actions;
    constexpr std::pair<std::string_view, const char*> names[] = {
        {moveVertical, "Stick"},        {lookVertical, "Drag"}, {jump, "Jump button"},   {leftClick, "Attack button"},
        {rightClick, "Special button"}, {shift, "Move button"}, {pickUp, "Hand button"}, {ultimate, "Hunger button"}};
    for (const auto& [known, name] : names)
        if (known == action) return name;
    // An action without a touch control of its own is shown by its plain action name.
    return std::string(action);
}

std::string MoveKeys() {
    using enum AxisRange;
    using namespace actions;
    // Up, left, down, right: bound to the usual letters, this reads "W A S D".
    return fmt::format("{} {} {} {}", BindingHint::NameFor(moveVertical, Positive),
                       BindingHint::NameFor(moveHorizontal, Negative), BindingHint::NameFor(moveVertical, Negative),
                       BindingHint::NameFor(moveHorizontal, Positive));
}

// The order of the tests matters. Touch has fixed names and is settled first; the two axes stand
// for a whole stick, the mouse or four keys, which a single binding could not name; only then is
// the binding itself asked.
std::string ControlName(std::string_view action) {
    const Device device = BindingHint::DeviceInUse();
    if (device == Device::Touch) return TouchName(action);
    if (action == actions::moveVertical) return device == Device::Gamepad ? "Left Stick" : MoveKeys();
    if (action == actions::lookVertical) return device == Device::Gamepad ? "Right Stick" : "Mouse";
    const std::string name = BindingHint::NameFor(action);
    return name.empty() ? "Not bound" : name;
}

/// A key that reads what its action is bound to, and is as wide as that takes.
class KeyCap : public Component {
public:
    std::string action;
    Ref<Text> label;

    // Brings the text and width up to date at once, so a card doesn't appear with an outdated key.
    void OnEnable() override { OnFrame(); }
    void OnFrame() override {
        const std::string name = ControlName(action);
        // Stores the new name and compares the old one in a single step. Asking every frame
        // catches a change of device or binding, while the text is measured again only when the
        // name differs.
        if (std::exchange(label->text, name) == name) return;
        // Never narrower than high: a text 10 wide would need 46 and gets 54, one of 60 gets 96.
        object.Get<UiRect>()->size.x = std::max(keyHeight, label->Measure().x + 2 * keyMargin);
    }
};

class ShownWithHud : public Component {
public:
    Ref<UiGroup> group;

    void OnAfterFrame() override {
        const MenuManager& menu = *MenuManager::instance;
        const bool covered = menu.paused || menu.santaTutorialPrompt->IsActive();
        // Hides by opacity and not by deactivating the canvas, which would also stop this
        // callback, so that nothing would show the canvas again.
        group->alpha = menu.IsShown(MenuManager::INGAME) && !covered ? 1 : 0;
    }
};

/// Tells the way to the step's goal: an arrow at the side while the goal is off the screen, and a marker over it while
/// a wall or hill hides its pointer. A pointer high above, under the card or over the top of the screen, gets the
/// marker just below the card instead; one under the bottom of the screen, a Bixel at a Santa's feet say, gets it
/// low on the screen, above the controls.
class WayHint : public Component {
public:
    // `card` is the visible plate, needed for the area that it covers, and not the root that holds
    // this component. `goal` stands in the world; the other three are arrows on the screen.
    Ref<SceneObject> goal, card, left, right, ahead;

    void OnAfterFrame() override {
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return;
        const Vec3 destination = Destination();
        const Vec3 spot = camera->WorldToScreenPoint(destination);
        const Area window = Canvas::WindowFrame().OnScreen(), covered = UiRect::FrameOf(*card).OnScreen();
        // Behind the camera, the goal lies the way that turns towards it soonest.
        const bool behind = spot.z <= 0;
        // A point behind the camera projects to a mirrored place on the screen, so its side is
        // taken from camera space instead. A goal exactly behind counts as right.
        const bool toLeft = behind ? camera->object.ToLocal(destination).x < 0 : spot.x < window.min.x;
        const bool toRight = behind ? !toLeft : spot.x >= window.max.x;
        left->SetActive(toLeft);
        right->SetActive(toRight);
        const bool inView = !toLeft && !toRight;
        // Screen y grows upwards, so the card's lower edge is its minimum. With a card from x 440
        // to 1480 and a lower edge at 854, a goal at (900, 900) is overhead, while one at (300,
        // 900) is beside the card and in plain view.
        const bool overhead =
            inView &&
            (spot.y >= window.max.y || (spot.y >= covered.min.y && spot.x >= covered.min.x && spot.x < covered.max.x));
        const bool underfoot = inView && !overhead && spot.y < window.min.y;
        // The cast comes last, so it is made only when the cheaper tests have found the goal on
        // the open screen. Triggers are ignored, or a target's own colliders could count as a
        // wall.
        const bool hidden = inView && !overhead && !underfoot &&
                            Physics::Linecast(camera->object.Position(), destination, layers::ground, Triggers::Ignore);
        ahead->SetActive(overhead || underfoot || hidden);
        // Three quarters of the marker's height: 60 for one of 80, which leaves 20 between its rim
        // and the edge that it is kept from.
        const float margin = UiRect::FrameOf(*ahead).OnScreen().Size().y * 0.75f;
        // Keeps the marker whole at the sides of the window. A hidden goal is marked exactly where
        // it is, without this limit.
        const float x = std::clamp(spot.x, window.min.x + margin, window.max.x - margin);
        if (overhead) {
            ahead->Get<UiRect>()->SetScreenPosition({x, covered.min.y - margin});
        } else if (underfoot) {
            // Three tenths of the way up: 324 in a window 1080 high.
            ahead->Get<UiRect>()->SetScreenPosition({x, window.min.y + window.Size().y * underfootHeight});
        } else if (hidden) {
            ahead->Get<UiRect>()->SetScreenPosition({spot.x, spot.y});
        }
    }

private:
    /// Where the player should look: a bot to fight, else the goal's pointer.
    Vec3 Destination() const {
        // The first living bot comes before the goal, so the hint leads to the fight until no bot
        // is left.
        for (const Ref<Character>& character : GameManager::instance->LivingCharacters())
            if (character->isBot) return character->object.Position();
        // Found by the name that AddPointer gives. A goal without an arrow is pointed to by its
        // own position.
        const Ref<SceneObject> pointer = goal->Find("Pointer");
        return pointer ? pointer->Position() : goal->Position();
    }
};

SceneObject& AddArrow(SceneObject& parent, const std::string& icon, float x, float size = 120) {
    Image& disc =
        AddPanel(parent, "Arrow", place::At(place::center, {x, 90}, {size, size}), palette::orange, Image::round);
    disc.border = 6;
    disc.borderColor = palette::snow;
    AddPicture(disc.object, "Icon", place::Fill(24), kit::Icon(icon));
    disc.object.Add<Sway>();
    return disc.object;
}

void AddControl(SceneObject& row, const ControlHint& hint) {
    // Starts out square; the KeyCap widens it once it knows the name of the key.
    Image& key = AddPanel(row, "Key", place::Sized({keyHeight, keyHeight}), palette::cream, 12);
    key.shade = palette::dough;
    auto& cap = key.object.Add<KeyCap>();
    cap.action = hint.action;
    cap.label = AddText(key.object, "", place::Fill(), theme::Body(30, place::center), theme::dark);
    Text& caption = AddText(row, hint.does, place::Sized({0, keyHeight}), theme::Body(32), theme::text);
    // The width can be measured only once the text exists. The margin keeps the next key in the
    // row away from these words.
    caption.object.Get<UiRect>()->size.x = caption.Measure().x + keyMargin;
}

SceneObject& AddHidden(SceneObject& canvas, const std::string& name) {
    SceneObject& root = AddRect(canvas, name).object;
    // Added before the root is switched off, so that the entrance is in place when a step
    // activates it.
    Entrance::AddTo(root);
    root.SetActive(false);
    return root;
}

} // namespace

void MakeHelpCanvas(SceneObject& canvas) {
    // Below canvases of order zero, so menus cover the cards.
    canvas.Add<Canvas>().order = -1;
    canvas.Add<ShownWithHud>().group = canvas.Add<UiGroup>();
}

SceneObject& AddHelpCard(SceneObject& canvas, const Help& help, int number, int count) {
    SceneObject& root = AddHidden(canvas, help.title);
    // The extra 66 units make room for the row of keys, which stands 54 high and 20 above the
    // lower edge.
    Image& plate = kit::AddWell(root, place::At(place::top, {0, -20}, {1040, help.controls.empty() ? 140 : 206}));
    plate.SetAlpha(0.85f);
    plate.border = 4;
    plate.borderColor = palette::snow;
    SceneObject& card = plate.object;
    AddText(card, help.title, place::Band(place::top, -10, 62, 200), theme::Heading(54), theme::accent);
    AddText(card, fmt::format("{} / {}", number, count), place::At(place::topRight, {-26, -14}, {140, 50}),
            theme::Body(30, place::right), theme::quiet);
    AddText(card, help.text, place::Band(place::top, -74, 48, 30), theme::Body(34, place::center), theme::text);
    SceneObject& row = AddRow(card, place::Band(place::bottom, 20, keyHeight), theme::gap);
    for (const ControlHint& hint : help.controls) AddControl(row, hint);
    return root;
}

void AddWayHint(SceneObject& card, SceneObject& goal) {
    auto& hint = card.Add<WayHint>();
    hint.goal = goal;
    hint.card = card.Find("Well");
    // The plate reaches 520 to either side of the middle, so the side arrows stand clear of it.
    // They are children of the card's root and vanish with it.
    hint.left = AddArrow(card, "left", -700);
    hint.right = AddArrow(card, "right", 700);
    // The position is just a start, as WayHint moves this marker to wherever it is needed.
    hint.ahead = AddArrow(card, "down", 0, 80);
}

SceneObject& AddAnnouncement(SceneObject& canvas, const std::string& title, const std::string& text) {
    SceneObject& root = AddHidden(canvas, title);
    AddText(root, title, place::Band(place::top, -60, 150, 100), theme::Heading(120), theme::accent);
    AddText(root, text, place::Band(place::top, -210, 70, 100), theme::Heading(52), theme::text);
    return root;
}

} // namespace tolvenar
