/*
 * Lays out the HUD of a match and hands each live widget to the menu or game manager, which hold
 * them from then on; nothing here updates a value. Each helper builds one region under the same
 * panel and fills its fields or lists, some of which are read by position, so the order of adding
 * counts. Parts for one side of the match are gathered in lists that can be switched together,
 * with Santa's switched off at the start. The touch layout later picks up these same plates, so
 * this has to run before it.
 */
#include "content/match/SpawnLists.h"
#include "content/menus/Pages.h"
#include "content/menus/kit/Flourishes.h"
#include "content/sound/Sounds.h"
#include "game/items/Item.h"
#include "game/match/input/ActionNames.h"
#include "game/santa/kit/EatCircle.h"
#include "game/screens/hud/BuffIcons.h"
#include "game/screens/hud/OnScreenNotification.h"
#include "game/world/looks/Pulses.h"

namespace tolvenar {
namespace {

constexpr float margin = 40;

Picture HudIcon(const std::string& name) { return Picture::Icon("hud/" + name); }

// The well's own look, made slightly transparent and given a snowy rim. Callers that need the
// rectangle's object take it from the returned image, and some of them set another alpha
// afterwards.
Image& AddPlate(SceneObject& parent, const Placement& placement, float rim = 4) {
    Image& plate = kit::AddWell(parent, placement, Image::round);
    plate.SetAlpha(0.8f);
    plate.border = rim;
    plate.borderColor = palette::snow;
    return plate;
}

// Hangs in the 40 units below the plate's edge, clear of its picture. Plates standing 52 above the
// bottom of the screen therefore leave 12 units under their hint.
void AddHint(SceneObject& plate, const char* action) {
    BindingHint::AddTo(plate, place::Band(place::bottom, -40, 40, -8), action);
}

// Each pass of the loop adds one item to each of the three team lists, so index 0 is the left side
// and index 1 the right in all of them.
void AddScoreStrip(SceneObject& hud, const MenuBuilder& menus) {
    SceneObject& strip = AddPlate(hud, place::At(place::top, {0, -20}, {480, 96})).object;
    MenuManager::ScoreDisplay& score = menus.menu.scoreDisplay;
    for (const Vec2 side : {place::left, place::right}) {
        // Mirrors the offsets: 96 is 96 inward from the left edge, and becomes -96 from the right
        // one. The rank's factor of -104 points the other way, so with a width of 96 it stands
        // outside the strip, 8 units clear of it.
        const float inward = side == place::left ? 1 : -1;
        score.teamImgs.Add(AddPicture(strip, "Team", place::At(side, {inward * 14, 0}, {76, 76})));
        score.teamInfo.Add(AddText(strip, "", place::At(side, {inward * 96, 0}, {108, 80}), theme::Figures(64)));
        score.teamInfo.back()->sheen = 0.6f;
        score.optionalTeamRank.Add(
            AddText(strip, "", place::At(side, {inward * -104, 0}, {96, 60}), theme::Heading(44)));
        score.optionalTeamRank.back()->sheen = 0.6f;
    }
    score.middleInfo = AddText(strip, "", place::Sized({70, 50}), theme::Heading(36), theme::quiet);
    SceneObject& clock = kit::AddWell(hud, place::At(place::top, {0, -122}, {150, 48}), Image::round).object;
    menus.game.inGameTimeText = AddText(clock, "", place::Fill(), theme::Body(32, place::center), theme::text);
    score.objective = AddText(hud, "", place::At(place::top, {0, -176}, {1100, 48}), theme::Heading(36), theme::text);
    // The teams' pictures, figures and ranks are children of the strip and follow it, so three
    // objects are enough to hide the whole score.
    menus.menu.matchOnlyUi = {strip, clock, score.objective->object};
}

void AddHealth(SceneObject& hud, MenuManager& menu) {
    menu.myBixelHealth = kit::AddBar(hud, place::At(place::bottomLeft, {176, 56}, {440, 60}), theme::go);
    // What comes back from `AddBar` is the filling, and its parent is the bar. The parts below go
    // on the parent, so that they are laid out over the full bar.
    SceneObject& bar = *menu.myBixelHealth->object.Parent();
    menu.myBg = bar.Get<Image>();
    menu.myBonusHealth = AddPanel(bar, "Bonus", place::Fill(7), palette::sky, Image::round);
    menu.myBonusHealth->sheen = 0.6f;
    // Switches off the image and not its object, so it has to be enabled again through the
    // component.
    menu.myBonusHealth->SetEnabled(false);
    // Added after the bonus, so the figures are drawn over it and stay readable.
    menu.myHealthText = AddText(bar, "", place::Fill(), theme::Figures(38), theme::text);
    AddPicture(bar, "Heart", place::At(place::right, {30, 0}, {72, 72}), HudIcon("heart"));

    menu.characterIconBG = AddPlate(hud, place::At(place::bottomLeft, {margin, 30}, {156, 156}), 6);
    menu.characterIconBG->sheen = 0.3f;
    menu.characterIcon = AddPicture(menu.characterIconBG->object, "Portrait", place::Fill(6));
    menu.characterIcon->cornerRadius = Image::round;

    SceneObject& item = AddRect(hud, "Item", place::At(place::bottomLeft, {212, 126}, {340, 72})).object;
    menu.myItemHealth = kit::AddBar(item, place::At(place::right, {}, {280, 42}), theme::go);
    menu.myItemText = AddText(*menu.myItemHealth->object.Parent(), "", place::Fill(), theme::Figures(28), theme::text);
    menu.myItemIcon =
        AddPicture(AddPlate(item, place::At(place::left, {}, {72, 72}), 3).object, "Icon", place::Fill(4));
    // The bar, its figures and the icon all sit under `item`, so this one object shows or hides
    // the group.
    menu.itemHealthUI = {item};
    item.SetActive(false);
}

// Builds four parallel lists, where one index means the same buff in each: its data, plate,
// picture and figures. Adding to one list without the others would pair a picture with the wrong
// time.
void AddBuffs(SceneObject& hud, MenuManager& menu) {
    SceneObject& row = AddRow(hud, place::At(place::bottomLeft, {margin, 216}, {700, 80}), 12, place::left);
    auto& buffs = row.Add<BuffIcons>();
    // The place in this list is the buff's index, from 0 for the ice shield to 6 for the water. A
    // new kind in the middle shifts those after it.
    for (const std::string kind : {"ice-shield", "fire", "trampoline", "slide", "gold-boots", "star", "water"}) {
        buffs.buffIcons.Add({.name = kind, .mainSprite = HudIcon("buff-" + kind)});
        Image& plate = AddPlate(row, place::Sized({80, 80}), 3);
        buffs.backgroundImages.Add(plate);
        buffs.images.Add(AddPicture(plate.object, "Icon", place::Fill(10)));
        buffs.images.back()->fillMode = Image::FillMode::Radial;
        buffs.texts.Add(AddText(plate.object, "", place::At(place::bottomRight, {6, -8}, {60, 36}),
                                theme::Figures(30, place::right), theme::text));
    }
    menu.buffIcons = buffs;
}

// The order of the slots is the index in `attackImages` and `attackTexts`: 0 left click, 1 right
// click, 2 jump, 3 shift. The touch layout picks plates by these numbers, so a reordering has to
// be made there too.
void AddAttacks(SceneObject& hud, MenuManager& menu) {
    struct Slot {
        const char* action;
        float x, size;
    };
    // Each x is the right edge of a plate, measured from the right of the screen, and the list is
    // not in screen order. From left to right come jump, shift, left click and right click; shift
    // spans -464 to -356, which leaves 20 to jump and 24 to left click.
    constexpr Slot slots[] = {{actions::leftClick, -196, 136},
                              {actions::rightClick, -margin, 136},
                              {actions::jump, -484, 108},
                              {actions::shift, -356, 108}};
    for (const Slot& slot : slots) {
        SceneObject& plate = AddPlate(hud, place::At(place::bottomRight, {slot.x, 52}, {slot.size, slot.size})).object;
        // The inset grows with the plate, so pictures keep their proportion: about 18 units on a
        // plate of 136, and 14 on one of 108.
        menu.attackImages.Add(AddPicture(plate, "Attack", place::Fill(slot.size * 0.13f)));
        menu.attackImages.back()->fillMode = Image::FillMode::Radial;
        menu.attackTexts.Add(AddText(plate, "", place::Fill(10), theme::Figures(46), theme::text));
        AddHint(plate, slot.action);
    }
    // Jump gets its fixed picture here; the other three slots are left without one.
    menu.attackImages[2]->picture = HudIcon("jump");
}

void AddBixelExtras(SceneObject& hud, MenuManager& menu) {
    // Continues the row of attack plates: its right edge at -612 is 20 units from the left edge of
    // jump at -592.
    SceneObject& plate = AddPlate(hud, place::At(place::bottomRight, {-612, 52}, {108, 108})).object;
    menu.mobilePickup = AddPicture(plate, "Pick up", place::Fill(16), HudIcon("grab"));
    menu.mobilePickup->SetAlpha(0.25f);
    AddHint(plate, actions::pickUp);
    menu.uniqueBixelUi = {plate};

    menu.powerUpIcon = AddPicture(hud, "Power-up", place::At(place::bottomRight, {-margin, 212}, {136, 136}));
    // Keeps the order of the spawn list, so an index there is an index here. The lambda holds its
    // own copy of the template, because it can be called after the loop variable is gone.
    for (const Template& powerUp : SpawnedPowerUps())
        menu.powerUps.Add(Picture([powerUp] { return powerUp.Read<Item>()->myIcon.GetPixels(); }));
    menu.powerUpTime = AddText(hud, "", place::At(place::bottomRight, {-184, 240}, {120, 80}),
                               theme::Figures(60, place::right), theme::accent);
    // The icon and its time hang directly on the HUD and not on the pick-up plate, so they have to
    // be listed beside it to be switched with it.
    menu.uniqueBixelUi.insert(menu.uniqueBixelUi.end(), {menu.powerUpIcon->object, menu.powerUpTime->object});
}

void AddSantaExtras(SceneObject& hud, MenuManager& menu) {
    SceneObject& meter = AddRect(hud, "Ultimate", place::At(place::bottom, {0, 52}, {150, 150})).object;
    // Added before the plate and 20 units larger on each side, so of its 190 units across mainly a
    // soft rim shows around the 150 of the meter.
    Image& glow = AddPanel(meter, "Ready", place::Fill(-20), theme::accent, Image::round);
    glow.softness = 50;
    auto& throb = glow.object.Add<LerpColor>();
    throb.i = glow;
    throb.start = theme::accent;
    throb.finish = palette::orange;
    throb.timeFrame = 0.4f;
    AddText(glow.object, "READY!", place::Band(place::top, 44, 50, -30), theme::Heading(46), theme::accent)
        .object.Add<Sway>();
    // The READY line is a child of the glow, so switching this one object brings up the light and
    // the words together.
    menu.ultCosmeticButton = glow.object;
    glow.object.SetActive(false);
    AddPlate(meter, place::Fill()).SetAlpha(0.9f);
    // A clear disc with a thick gold border, so the radial fill draws the charge as a ring and
    // leaves the middle free for the icon and the number.
    menu.ultimateBar = AddPanel(meter, "Charge", place::Fill(8), Color::clear, Image::round);
    menu.ultimateBar->border = 14;
    menu.ultimateBar->borderColor = palette::gold;
    menu.ultimateBar->fillMode = Image::FillMode::Radial;
    menu.ultimateBar->SetFill(0);
    AddPicture(meter, "Icon", place::At(place::center, {0, 20}, {54, 54}), HudIcon("hunger"));
    menu.ultimateText =
        AddText(meter, "0", place::At(place::center, {0, -26}, {80, 40}), theme::Figures(36), theme::text);
    AddHint(meter, actions::ultimate);

    SceneObject& ammo = AddPlate(hud, place::At(place::bottomRight, {-margin, 208}, {250, 80})).object;
    menu.santaAmmoIcon = AddPicture(ammo, "Icon", place::At(place::left, {20, 2}, {54, 54}), HudIcon("ammo"));
    menu.santaAmmo = AddText(ammo, "", place::Fill(80, 0, 26, 0), theme::Figures(46));
    menu.uniqueSantaUi = {meter, ammo};
    // Runs once both parts exist. The Bixel's list is left as it is, so the HUD starts out in the
    // Bixel's form.
    SetAllActive(menu.uniqueSantaUi, false);
}

void AddSights(SceneObject& hud, MenuManager& menu) {
    AddPicture(hud, "Crosshair", place::Sized({64, 64}), HudIcon("crosshair"));
    menu.hitMarker = AddPicture(hud, "Hit marker", place::Sized({100, 100}), HudIcon("hit-marker"));
    menu.hitMarker->object.SetActive(false);

    auto& eat = AddRect(hud, "Eat ring", place::Sized({300, 300})).object.Add<EatCircle>();
    // Sized by the component's own `closed` scale, so that the shrinking ring meets the target
    // just as it reaches that scale. If `closed` were 0.5, the target would be 150 across.
    AddPicture(eat.object, "Target", place::Sized(Vec2{300, 300} * eat.closed), HudIcon("ring-target"));
    eat.outerCircle = AddPicture(eat.object, "Ring", place::Fill(), HudIcon("ring")).object;
    // Beside the ring, not in it, so that it stays while the ring shrinks away.
    eat.missText = AddText(hud, "", place::Sized({420, 220}), theme::Heading(44, place::bottom), palette::red);
}

// The recipe for a template, so it works on a bare object and has to add the rectangle itself
// before any child can be placed in it.
void BuildNotification(SceneObject& banner) {
    banner.Add<UiRect>(place::At(place::topRight, {}, {470, 88}));
    AddPlate(banner, place::Fill(), 3).SetAlpha(0.88f);
    auto& notification = banner.Add<OnScreenNotification>();
    notification.icon = AddPicture(banner, "Icon", place::At(place::left, {18, 0}, {64, 64}));
    // Starts 94 units in, 12 past the icon, which ends at 18 + 64 = 82. The clip keeps long text
    // from running over the icon or the rim.
    SceneObject& window = AddRect(banner, "Window", place::Fill(94, 6, 26, 6)).object;
    window.Add<UiGroup>().clip = true;
    notification.text = AddText(window, "", place::Fill(), theme::Paragraph(30, place::left), theme::text);
    AddSound(banner, sounds::Notify, {.playOnEnable = true, .positional = false});
    // Left inactive as the last step, so that the sound, which plays on enabling, waits until a
    // banner is switched on.
    banner.SetActive(false);
}

void AddMessages(SceneObject& hud, GameManager& game) {
    game.inGameDebug = AddText(hud, "", place::Band(place::center, -210, 64, 200), theme::Heading(54));
    game.inGameDebugSmall =
        AddText(hud, "", place::At(place::topLeft, {margin, -40}, {560, 50}), theme::Heading(38, place::left));
    game.inGameDebug->sheen = game.inGameDebugSmall->sheen = 0.9f;
    // Has no size of its own: it is a point 24 in from the right and 150 down, from which each
    // banner hangs by its top right corner.
    game.notificationParent = AddRect(hud, "Notifications", place::At(place::topRight, {-24, -150}, {})).object;
    game.notifiction = Template("Notification", BuildNotification);
}

} // namespace

// The order is also the order of drawing, so the sights come first and lie beneath the plates and
// messages. The touch parent is added last, and the touch layout moves it to the back.
void pages::Hud(MenuBuilder& menus) {
    SceneObject& hud = menus.AddMenuPanel(MenuManager::INGAME, "HUD");
    AddSights(hud, menus.menu);
    AddScoreStrip(hud, menus);
    AddHealth(hud, menus.menu);
    AddBuffs(hud, menus.menu);
    AddAttacks(hud, menus.menu);
    AddBixelExtras(hud, menus.menu);
    AddSantaExtras(hud, menus.menu);
    AddMessages(hud, menus.game);
    menus.touchControls = AddRect(hud, "Touch controls").object;
}

} // namespace tolvenar
