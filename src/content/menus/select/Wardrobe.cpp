#include "content/menus/select/Wardrobe.h"

#include "content/art/Art.h"
#include "content/art/Trimmings.h"
#include "content/characters/Figurine.h"
#include "content/stage/WinterCove.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Photograph.h"
#include "engine/ui/Canvas.h"
#include "game/characters/CharacterSkinDisplay.h"
#include "game/screens/select/CharacterDisplay.h"
#include "game/screens/select/CharacterSkinIcons.h"
#include "game/screens/select/SelectScreens.h"
#include "game/screens/select/Selectors.h"
#include "game/world/motion/Spinners.h"

#include <map>

namespace tolvenar {
namespace {

constexpr Vec2 viewerSize{484, 520};
constexpr float skinButtonSize = 108;

/// Stands in for a character's model, which it builds when it is first seen.
class Mannequin : public CharacterSkinDisplay {
public:
    Template character;

    // May be called before the model exists: the id is kept, and OnCreate applies it.
    void SetSkin(int id) override {
        skin = id;
        if (worn) worn->SetSkin(id);
    }
    void OnCreate() override {
        const Template figurine("Figurine", [this](SceneObject& stand) { AddFigurine(stand, character); });
        // The figurine starts as a child of this object, so it inherits the scale and visibility
        // that AddMannequins set.
        worn = figurine.CreateUnder(object).GetInChildren<CharacterSkinDisplay>(Search::All);
        SetSkin(skin);
        // The radius is a plain number that does not follow the object's scale, so it is
        // multiplied by hand: at a scale of 0.31, a radius of 2 becomes 0.62.
        for (const auto& shadow : object.GetAllInChildren<BlobShadow>()) shadow->radius *= object.Scale().x;
    }

private:
    // Null until OnCreate has run, which for most variants may be never.
    Ref<CharacterSkinDisplay> worn;
    int skin = 0;
};

// Polls the control instead of listening for changes, so the mark is right however the control was
// disabled. The object must have a Selectable.
class PickMark : public Component {
public:
    Ref<Image> rim;

    void OnAfterFrame() override { rim->object.SetActive(!object.Get<Selectable>()->IsInteractable()); }
};

/// One for each variant, all hidden.
List<Ref<SceneObject>> AddMannequins(SceneObject& stand, const List<RosterEntry>& roster, float scale) {
    List<Ref<SceneObject>> models;
    for (const RosterEntry& entry : roster) {
        SceneObject& model = stand.AddChild(entry.name);
        // Hidden before the Mannequin is added, which puts off building the model until its
        // variant is shown. By then `character` has been set.
        model.SetActive(false);
        model.SetLocalScale(scale);
        model.Add<Mannequin>().character = entry.character;
        models.Add(model);
    }
    return models;
}

// The two sides are stored differently: Santas as plain objects, Bixels as their Mannequin
// components, so that a skin can be set on them.
CharacterDisplay::Display DisplayOf(const List<Ref<SceneObject>>& bixels, const List<Ref<SceneObject>>& santas) {
    CharacterDisplay::Display display{.santas = santas};
    for (const auto& model : bixels) display.bixels.Add(model->Get<Mannequin>());
    return display;
}

/// The picked Bixel joins the party, and the picked Santa looms over it. They go with the menu camera.
CharacterDisplay& AddSceneDisplay(SceneObject& camera, const List<RosterEntry>& bixels,
                                  const List<RosterEntry>& santas) {
    SceneObject& cast = camera.AddChild("Character display");
    cast.MoveTo({}, Quat::identity);
    SceneObject& host = cast.AddChild("Host", cove_set::hostSpot, Quat::Yaw(178));
    auto& display = cast.Add<CharacterDisplay>();
    // This becomes display 0; Wardrobe::Add appends the turntable's models as display 1. Both
    // lists are in roster order, so one variant number fits both.
    display.displays.Add(
        DisplayOf(AddMannequins(host, bixels, 1.9f), AddMannequins(cove_set::AddGatecrasherStand(cast), santas, 1)));
    return display;
}

CharacterSkinIcons::Icons IconsOf(const Template& character) {
    const auto display = character.Read<CharacterSkinDisplay>();
    // A character without a skin display still gets one entry, its photograph under the default
    // skin name, so the strip is not empty.
    if (!display) return {{Photograph(character)}, {CharacterSkin().skinName}};
    CharacterSkinIcons::Icons skins;
    for (int id = 0; id < display->skins.Count(); ++id) {
        skins.skinNames.Add(display->skins[id].skinName);
        // Deferred, so a skin is not photographed until its icon is drawn.
        skins.icons.Add(Picture([character, id] {
            // The prototype is shared by all the skins' pictures. The skin is set, photographed at
            // once and put back to 0, or later users of the prototype would find it in the last
            // skin drawn.
            SceneObject& model = character.Prototype();
            model.Get<CharacterSkinDisplay>()->SetSkin(id);
            Pixels photograph = PhotographNow(model);
            model.Get<CharacterSkinDisplay>()->SetSkin(0);
            return photograph;
        }));
    }
    return skins;
}

/// Takes each variant's pictures only once.
auto SkinsOf(const List<RosterEntry>& roster) {
    // The roster is copied in because the caller's list is a local that does not last. The cache
    // lives inside the closure, hence `mutable`, and is filled for a variant at its first request.
    return [roster, known = std::map<int, CharacterSkinIcons::Icons>()](int variant) mutable {
        if (!known.contains(variant)) known[variant] = IconsOf(roster[variant].character);
        return known[variant];
    };
}

void BuildSkinButton(SceneObject& root) {
    auto& skin = root.Add<SkinButton>();
    skin.myRect = root.Add<UiRect>(place::At(place::left, {}, {skinButtonSize, skinButtonSize}));
    skin.button = root.Add<Button>();
    kit::Dress(*skin.button);
    skin.image = AddPicture(kit::AddWell(root, place::Fill()).object, "Skin", place::Fill(8));
    MarkWhilePicked(*skin.button, theme::corner);
}

/// A portrait and a name; `Selector` keeps them up to date.
template <class Selector>
Selector& AddHeading(SceneObject& card, Ref<Text> Selector::* name) {
    SceneObject& heading = AddRect(card, "Heading", place::Band(place::top, 0, 80)).object;
    // Stays off until Show picks its side, by which time the image and the name are set.
    heading.SetActive(false);
    auto& selector = heading.Add<Selector>();
    selector.img = AddPicture(heading, "Portrait", place::At(place::left, {}, {80, 80}));
    // Leaves 90 free on both sides, for the 80 wide portrait on the left and the 76 wide button
    // from AddNextButtons on the right.
    selector.*name = AddText(heading, "", place::Fill(90, 0, 90, 0), theme::Heading(56), theme::accent);
    return selector;
}

/// Steps through the cast without closing the page, as a press on a portrait would.
void AddNextButtons(BixelSelector& bixel, SantaSelector& santa) {
    const auto add = [](SceneObject& heading, const std::string& name, kit::Action step) {
        kit::AddIconButton(heading, name, place::At(place::right, {}, {76, 76}), std::move(step), {.icon = "swap"});
    };
    // The select screen did not cause this change, so its buttons and portraits are told to catch
    // up.
    const auto refresh = [](CharacterSelectScreen& screen) {
        screen.EnableButtons();
        screen.SetPics();
    };
    add(bixel.object, "Next Bixel", [&bixel, refresh] {
        GameManager& game = *GameManager::instance;
        // Wraps round at the end: with 4 models, 3 is followed by (3 + 1) % 4 = 0.
        const int next = (game.GetSelectedBixel() + 1) % bixel.bixelModels.Count();
        game.ChangeSelectedBixel(next);
        bixel.ChangeBixel(next);
        // Looked up at the press, because the select screens are created after the wardrobe and
        // are not there yet when this handler is made.
        refresh(*game.bixelScreen);
    });
    add(santa.object, "Next Santa", [&santa, refresh] {
        const GameManager& game = *GameManager::instance;
        santa.ChangeSanta((game.GetSelectedSanta() + 1) % santa.santaModels.Count());
        game.charDisplay->UpdateSantaDisplay();
        refresh(*game.santaScreen);
    });
}

} // namespace

void MarkWhilePicked(Selectable& control, float corner) {
    // Picked controls are disabled, and a white tint keeps them from being dimmed like other
    // disabled ones.
    control.tints.disabled = Color::white;
    Image& rim = AddPanel(control.object, "Picked", place::Fill(), Color::clear, corner);
    rim.border = 6;
    rim.borderColor = theme::go;
    Image& badge = AddPanel(rim.object, "Badge", place::At(place::topRight, {6, 6}, {42, 42}), theme::go, Image::round);
    AddPicture(badge.object, "Tick", place::Fill(8), kit::Icon("check"));
    control.object.Add<PickMark>().rim = rim;
}

/// Far above every scene, so that it can be filmed during a match too. Returns what turns by itself.
SceneObject& Wardrobe::AddStudio(SceneObject& managers) {
    studio = managers.AddChild("Studio", {0, 3000, 0});
    studio->SetActive(false);
    auto& camera = studio->AddChild("Camera", {0, 5.2f, -16.5f}, Quat::Euler(10.5f, 0, 0)).Add<Camera>();
    camera.fieldOfView = 28;
    camera.farClip = 40;
    // Its film goes to the viewer on the card and must not replace the view of the scene.
    camera.isMain = false;
    studio->AddChild("Lamp", {-6, 9, -12}).Add<Light>(palette::cream, 60, 0.45f);

    // Two nested objects, so that two rotations can add up: the arrows turn the outer one, and the
    // plate inside it spins slowly by itself.
    turntable = studio->AddChild("Turntable");
    SceneObject& plate = turntable->AddChild("Plate");
    AddModel(plate, Cylinder(3, 0.9f, palette::berry).At(0, -0.65f, 0) +
                        Cylinder(3.1f, 0.4f, palette::snow).At(0, -0.2f, 0) +
                        Ball(0.2f, palette::gold).At(0, -0.7f, 3).Around(14));
    return plate;
}

void Wardrobe::AddViewer(SceneObject& card) {
    Image& window = kit::AddWell(card, place::At(place::top, {0, -92}, viewerSize));
    AddPanel(window.object, "Glow", place::Fill(20), theme::rim.WithAlpha(0.55f), Image::round).softness = 150;
    viewer = AddPicture(window.object, "Viewer", place::Fill());

    auto& turning = object.Add<RotateBixelDisplay>();
    // Already set by AddStudio, which therefore has to run first.
    turning.display = turntable;
    turning.rotateSpeed = 180;
    for (const bool right : {false, true}) {
        Placement spot = place::At(right ? place::bottomRight : place::bottomLeft, {right ? -48 : 48, 48}, {76, 76});
        // With the pivot in its centre, the 76 wide arrow reaches from 48 - 38 = 10 to 86 from the
        // window's edge.
        spot.pivot = place::center;
        Button& arrow = kit::AddIconButton(window.object, right ? "Turn right" : "Turn left", spot, {},
                                           {.icon = right ? "right" : "left"});
        arrow.navigable = false; // keys and sticks turn the model themselves
        const auto trigger = arrow.object.Get<EventTrigger>();
        // The model turns for as long as the arrow is held, which is why press and release are
        // used and not a click.
        trigger->onDown.Add([&turning, right] { right ? turning.StartRotateRight() : turning.StartRotateLeft(); });
        trigger->onUp.Add([&turning] { turning.StopRotate(); });
    }
}

Wardrobe& Wardrobe::Add(const MenuBuilder& menus, const List<RosterEntry>& bixels, const List<RosterEntry>& santas) {
    SceneObject& card = kit::AddCard(menus.At(MenuBuilder::Depth::Page), place::Sized(size));
    // Switched off before the component is added, since OnEnable uses the studio, turntable and
    // viewer, which are still empty at this point.
    card.Parent()->SetActive(false);
    auto& wardrobe = card.Parent()->Add<Wardrobe>();
    SceneObject& plate = wardrobe.AddStudio(menus.managers);
    plate.Add<RotateLocalY>().amountPerSec = -20;
    // Same order as the Side enum, as are `headings` below; Show relies on it.
    wardrobe.casts = {plate.AddChild("Bixels"), plate.AddChild("Santas")};
    wardrobe.AddViewer(card);

    auto& bixel = AddHeading(card, &BixelSelector::bixelName);
    auto& santa = AddHeading(card, &SantaSelector::santaName);
    bixel.bixelModels = AddMannequins(*wardrobe.casts[0], bixels, 1.05f);
    santa.santaModels = AddMannequins(*wardrobe.casts[1], santas, 0.31f);
    wardrobe.headings = {bixel.object, santa.object};
    AddNextButtons(bixel, santa);

    auto& strip = card.Add<CharacterSkinIcons>();
    strip.bixelSkins = SkinsOf(bixels);
    strip.santaSkins = SkinsOf(santas);
    strip.skinName =
        AddText(card, "", place::Band(place::bottom, skinButtonSize + 16, 56), theme::Heading(40), theme::text);
    strip.content = AddRect(card, "Skins", place::At(place::bottom, {-5, 0}, {0, skinButtonSize}));
    strip.skinChangeButton = Template("Skin", BuildSkinButton);

    CharacterDisplay& display = AddSceneDisplay(*menus.game.uiCam, bixels, santas);
    // The same models serve the headings' selectors and this display, so the two act on one set of
    // objects.
    display.displays.Add(DisplayOf(bixel.bixelModels, santa.santaModels));
    display.skinIcons = strip;
    display.bixelHeading = bixel;
    display.santaHeading = santa;
    // Show reads the display from the game manager, so this must be set before any page is shown.
    menus.game.charDisplay = display;
    return wardrobe;
}

void Wardrobe::Show(SceneObject& spot, Side side) {
    // Off and on again even if the card is already visible, so that OnEnable runs for every show
    // and the new pick starts facing front.
    object.SetActive(false);
    object.SetParentKeepingLocal(spot);
    // The index is turned into a Side and compared: for Santa, i = 0 hides the Bixel heading and
    // models, and i = 1 shows Santa's.
    for (std::size_t i = 0; i < headings.size(); ++i) SetAllActive({headings[i], casts[i]}, Side(i) == side);
    object.SetActive(true);
    CharacterDisplay& display = *GameManager::instance->charDisplay;
    side == Side::Bixel ? display.UpdateDisplay() : display.UpdateSantaDisplay();
    // A body keeps its first skin for the whole match, so none is offered during one.
    display.skinIcons->content->object.SetActive(!GameManager::instance->inGame);
}

void Wardrobe::OnEnable() {
    constexpr float facing = 205; // degrees; the model's turn starts by bringing its face round
    turntable->SetLocalRotation(Quat::Yaw(facing));
    // Child 0 is the plate. Its own spin is undone too, or the model would start at whatever angle
    // it had reached.
    turntable->Child(0).SetLocalRotation(Quat::identity);
    // Films at the size the viewer has in the window: with an axis.x of 1.5, 484 by 520 becomes
    // 726 by 780. The 1 added below makes up for the fraction the cast cuts off.
    const Vec2 pixels = viewerSize * Canvas::WindowFrame().axis.x;
    // The studio is still inactive here, so the search has to include inactive objects.
    viewer->picture = studio->GetInChildren<Camera>(Search::All)
                          ->Film(static_cast<int>(pixels.x) + 1, static_cast<int>(pixels.y) + 1);
    studio->SetActive(true);
}

// Keeps the camera from filming while nobody can see the card.
void Wardrobe::OnDisable() { SetAllActive({studio}, false); }

} // namespace tolvenar
