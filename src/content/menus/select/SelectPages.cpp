/*
 * Builds the two character select screens, the page that shows both picks, and the buttons in the
 * lobbies that open a screen. A Party carries what differs between Bixels and Santas, and
 * AddSelectScreen stores the finished screen in it; the functions that add tiles, information and
 * pick buttons all reach the screen from there. A single Wardrobe is shared, so the pages pass it
 * around through their Showing handlers. The order in Characters matters: rosters get their
 * templates first, then the wardrobe is made, then the screens, and last the buttons that register
 * with those screens.
 */
#include "content/menus/Pages.h"
#include "content/menus/kit/Flourishes.h"
#include "content/menus/select/Wardrobe.h"
#include "game/characters/Character.h"
#include "game/match/input/ActionNames.h"
#include "game/match/lobby/CustomLobby.h"
#include "game/screens/select/SelectScreens.h"

namespace tolvenar {
namespace {

constexpr int charactersId = MenuManager::CHARACTERS;

/// What the two select screens differ in.
struct Party {
    Wardrobe::Side side;
    std::string name;
    int overlayId;
    // A tile's position here is its variant number, which also indexes `portraits` and is what
    // ChangeBixel receives.
    List<RosterEntry> roster;
    const List<Picture>& portraits;
    int columns;
    // Empty until AddSelectScreen sets it; the tiles, the information card and the pick buttons
    // dereference it unchecked.
    Ref<CharacterSelectScreen> screen;
};

/// The character is only built once the picture is shown.
Picture AbilityPicture(const Template& character, int slot) {
    // The template is captured by value, since the picture may be drawn long after the roster has
    // gone. A slot that is out of range or has no image gives a single blank pixel instead of
    // failing.
    return Picture([character, slot] {
        const List<Picture>& images = character.Read<Character>()->images;
        return images.HasIndex(slot) && images[slot] ? images[slot].GetPixels() : Pixels::Blank(1, 1);
    });
}

CharacterSelectScreen::BixelInfo InfoOf(const RosterEntry& entry) {
    // Positions in the character's `images` list. They are not consecutive: index 2 is passed
    // over.
    constexpr int leftSlot = 0, rightSlot = 1, shiftSlot = 3;
    const auto tell = [](const AbilityText& text) { return fmt::format("{}\n{}", text.name, text.description); };
    const auto show = [&](int slot) { return AbilityPicture(entry.character, slot); };
    // Pictures and texts share the order shift, left, right, which AddInformation repeats with
    // abilities 0, 1 and 2. The colour goes halfway to white, so a channel of 0.2 becomes 0.6.
    return {.name = entry.name,
            .myImages = {show(shiftSlot), show(leftSlot), show(rightSlot)},
            .myInfo = {tell(entry.texts.shift), tell(entry.texts.left), tell(entry.texts.right)},
            .myColor = Lerp(entry.background, Color::white, 0.5f),
            .quote = entry.texts.description};
}

void AddTile(SceneObject& grid, const Party& party, int variant, Vec2 size) {
    CharacterSelectScreen& screen = *party.screen;
    const RosterEntry& entry = party.roster[variant];
    auto& button = AddRect(grid, entry.name, place::Sized(size)).object.Add<Button>();
    kit::Dress(button);
    button.onClick = [&screen, variant] { screen.ChangeBixel(variant); };
    Image& face = AddPanel(button.object, "Face", place::Fill(), entry.background, theme::corner);
    face.sheen = 0.3f;
    face.shade = Color::white * 0.6f;
    AddPicture(face.object, "Portrait", place::Fill(6, 6, 6, 34), party.portraits[variant]);
    AddText(face.object, entry.name, place::Band(place::bottom, 8, 40, 8), theme::Heading(34), theme::text);
    // Relies on the picked tile's button not being interactable, which is what the mark looks at.
    MarkWhilePicked(button, theme::corner);

    const auto trigger = button.object.Get<EventTrigger>();
    // Pointer and keyboard focus are treated alike: hovering over a tile or selecting it shows
    // that variant's information, and leaving or deselecting takes it away.
    for (UiEvent<>* arrives : {&trigger->onEnter, &trigger->onSelect})
        arrives->Add([&screen, variant] { screen.EnableBixelInfo(variant); });
    for (UiEvent<>* leaves : {&trigger->onExit, &trigger->onDeselect})
        leaves->Add([&screen] { screen.DisableBixelInfo(); });
    // `buttons` and `infos` grow together, and the caller adds tiles in ascending order, so both
    // are indexed by variant.
    screen.buttons.Add(button);
    screen.infos.Add(InfoOf(entry));
}

CharacterSelectScreen::AbilityWidgets AddAbility(SceneObject& column, const char* action, float width) {
    SceneObject& row = kit::AddWell(column, place::Sized({width, 180})).object;
    // The hint is tied to the action and not to a fixed key name.
    BindingHint::AddTo(row, place::At(place::bottomLeft, {12, 14}, {112, 38}), action);
    return {.image = AddPicture(row, "Picture", place::At(place::topLeft, {16, -14}, {104, 104})),
            .title = AddText(row, "", place::Fill(136, 10, 14, 120), theme::Heading(40, place::left), theme::accent),
            .info = AddText(row, "", place::Fill(136, 62, 14, 8), theme::Paragraph(30, place::topLeft), theme::text)};
}

void AddInformation(SceneObject& body, const Party& party) {
    constexpr float width = 590, inner = width - 2 * theme::padding;
    CharacterSelectScreen& screen = *party.screen;
    SceneObject& card = kit::AddCard(body, place::At(place::center, {17, 0}, {width, Wardrobe::size.y}));
    screen.name = AddText(card, "", place::Band(place::top, 0, 90), theme::Heading(80));
    // Santa's screen gets no quote text, so `screen.quote` stays unset there and the abilities are
    // centred in the space it would take.
    const bool quoted = party.side == Wardrobe::Side::Bixel;
    if (quoted) screen.quote = AddText(card, "", place::Band(place::top, -94, 128), theme::Paragraph(30), theme::quiet);
    SceneObject& column = AddColumn(card, place::Fill(0, 90, 0, 0), 12, quoted ? place::bottom : place::center);
    // Rows are added in the order they appear, left, right, shift, while the indices follow
    // InfoOf, where shift comes first. Changing one of the two orders must not disturb the other.
    screen.abilities[1] = AddAbility(column, actions::leftClick, inner);
    screen.abilities[2] = AddAbility(column, actions::rightClick, inner);
    screen.abilities[0] = AddAbility(column, actions::shift, inner);
}

/// An overlay, so that it can open over a lobby or a match.
template <class Screen>
Screen& AddSelectScreen(const MenuBuilder& menus, Party& party, Wardrobe& wardrobe) {
    // Copies the id, because `party` lives in a local array of Characters and the action runs much
    // later.
    const kit::Action close = [&menu = menus.menu, id = party.overlayId] { menu.DisableShownMenu(id); };
    const Page page = menus.AddPage(party.overlayId, "Pick your " + party.name, close, MenuBuilder::Depth::Dialogue);
    auto& screen = page.root.Add<Screen>();
    // Has to come before AddTile and AddInformation, which both go through `party.screen`.
    party.screen = screen;

    constexpr Vec2 size{574, Wardrobe::size.y};
    constexpr float gap = 12;
    SceneObject& card = kit::AddCard(page.body, place::At(place::left, {}, size));
    SceneObject& grid = AddGrid(card, place::Fill(), party.columns, gap, place::center);
    // Rows are rounded up by integer division: with 3 columns, 7 variants give (7 + 2) / 3 = 3
    // rows, and 6 give 8 / 3 = 2.
    const Vec2 cells{party.columns, (party.roster.Count() + party.columns - 1) / party.columns};
    // One gap is added back to the card's inner size because every tile below gives up one, though
    // n tiles have just n - 1 gaps between them. Three tiles and two gaps then fill the inner
    // width exactly.
    const Vec2 room = size - Vec2{1, 1} * (2 * theme::padding - gap);
    // The height is capped at the width plus 32, the gap of 12 and the extra 20, so that a short
    // roster does not get overly tall tiles.
    const Vec2 tile{room.x / cells.x - gap, std::min(room.y / cells.y - gap, room.x / cells.x + 20)};
    for (int variant = 0; variant < party.roster.Count(); ++variant) AddTile(grid, party, variant, tile);
    // Needs at least one variant in the roster.
    menus.SetFirstSelected(page.id, *screen.buttons[0]);
    AddInformation(page.body, party);

    SceneObject& spot = AddRect(page.body, "Wardrobe", place::At(place::right, {}, Wardrobe::size)).object;
    // Fetches the shared wardrobe whenever this screen appears, wherever it was before.
    page.root.Add<Showing>().onShown = [&wardrobe, &spot, side = party.side] { wardrobe.Show(spot, side); };
    return screen;
}

/// Shows the pick, and opens its select screen.
Button& AddPickButton(const MenuBuilder& menus, SceneObject& parent, const Party& party, const Placement& placement) {
    const kit::Action open = [&menu = menus.menu, id = party.overlayId] { menu.ShowMenu(id); };
    const Color color = party.side == Wardrobe::Side::Bixel ? theme::plain : palette::berry;
    Button& button = kit::AddButton(parent, "Change " + party.name, placement, open, {color, "swap"});
    // The icon made by AddButton doubles as the portrait, so it is looked up by name and must be
    // called "Icon".
    Image& portrait = *button.object.Find("Icon")->Get<Image>();
    portrait.object.SetLocalScale(1.8f);
    // Portrait and label are registered with the select screen, which is how buttons on other
    // pages can follow the pick.
    party.screen->selectedPics.Add(portrait);
    party.screen->selectedTexts.Add(button.label);
    return button;
}

void AddToLobbies(const MenuBuilder& menus, const Party& party) {
    const Placement placement = place::Sized({310, 88});
    // Index 0 puts the button in front of its siblings. Characters adds Santa first and Bixel
    // second, so the Bixel button ends up first.
    AddPickButton(menus, *menus.quickMatchCorner, party, placement).object.SetSiblingIndex(0);
    SceneObject& button = AddPickButton(menus, *menus.lobbyCorner, party, placement).object;
    button.SetSiblingIndex(0);
    // Starts hidden and goes into the lobby's list for its side, so that showing it is left to the
    // lobby.
    button.SetActive(false);
    CustomLobby& lobby = *menus.menu.Panel(MenuManager::CUSTOM)->Get<CustomLobby>();
    (party.side == Wardrobe::Side::Bixel ? lobby.bixelStuff : lobby.santaStuff).Add(button);
}

/// A pick closes its screen, so this page stays behind both, with the wardrobe for whoever was picked last.
void AddCharactersPage(MenuBuilder& menus, const std::array<Party, 2>& parties, Wardrobe& wardrobe) {
    const Page page = menus.AddPage(charactersId, "Characters");
    SceneObject& spot = AddRect(page.body, "Wardrobe", place::At(place::left, {640, 0}, Wardrobe::size)).object;
    SceneObject& column = AddColumn(page.body, place::At(place::left, {20, 0}, {580, 880}), 44, place::center);
    for (const Party& party : parties) {
        SceneObject& card = kit::AddCard(column, place::Sized({580, 330}), "Your " + party.name);
        Button& button = AddPickButton(menus, card, party, place::Band(place::top, -10, 130));
        AddText(card, "Press to pick another", place::Band(place::bottom, 0, 50), theme::Body(32, place::center),
                theme::quiet);
        if (party.side == Wardrobe::Side::Bixel) menus.SetFirstSelected(page.id, button);
        // Closing a select screen brings the wardrobe back here with the side just chosen. If the
        // screen was opened from a lobby or a match, this page's spot is not active and the
        // wardrobe stays put. Refs are held and tested, as the handler may outlast either object.
        party.screen->object.Get<Showing>()->onHidden = [wardrobe = Ref(wardrobe), spot = Ref(spot),
                                                         side = party.side] {
            if (wardrobe && spot && spot->IsActiveInScene()) wardrobe->Show(*spot, side);
        };
    }
    // On arrival the Bixel is shown, until one of the select screens closes and names its own
    // side.
    page.root.Add<Showing>().onShown = [&wardrobe, &spot] { wardrobe.Show(spot, Wardrobe::Side::Bixel); };

    const MenuEntry entry{"Characters", menus.Opens(charactersId), {palette::purple, "hat"}};
    menus.mainEntries.Add(entry);
    menus.offlineEntries.Add(entry);
}

} // namespace

void pages::Characters(MenuBuilder& menus) {
    GameManager& game = menus.game;
    std::array parties{
        Party{Wardrobe::Side::Bixel, "Bixel", MenuManager::BIXELSELECT, BixelRoster(), game.bixelIcons, 3},
        Party{Wardrobe::Side::Santa, "Santa", MenuManager::SANTASELECT, SantaRoster(), game.santaIcons, 2}};
    // The manager's own templates, whose prototypes are built for the portraits anyway.
    for (int i = 0; i < game.bixelChars.Count(); ++i) parties[0].roster[i].character = game.bixelChars[i];
    for (int i = 0; i < game.santaChars.Count(); ++i) parties[1].roster[i].character = game.santaChars[i];

    // Comes after the templates are replaced, because the wardrobe's models take theirs from these
    // rosters, and before the screens, whose handlers hold a reference to it.
    Wardrobe& wardrobe = Wardrobe::Add(menus, parties[0].roster, parties[1].roster);
    game.bixelScreen = AddSelectScreen<BixelSelectScreen>(menus, parties[0], wardrobe);
    game.santaScreen = AddSelectScreen<SantaSelectScreen>(menus, parties[1], wardrobe);
    AddCharactersPage(menus, parties, wardrobe);
    // Needs `party.screen` from AddSelectScreen, and the custom lobby's panel must already exist.
    AddToLobbies(menus, parties[1]);
    AddToLobbies(menus, parties[0]);

    const auto closesWithOverlay = [](Button& button) { button.object.Add<OnDisableBixelSelector>(); };
    menus.respawnEntries.Add({"Change Bixel",
                              [&menu = menus.menu] { menu.ShowMenu(MenuManager::BIXELSELECT); },
                              {palette::purple, "swap"},
                              closesWithOverlay});
}

} // namespace tolvenar
