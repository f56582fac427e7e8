// The room browser and the create page.
#include "content/menus/Pages.h"
#include "content/menus/pages/LobbyWidgets.h"
#include "game/match/browser/ConnectionWidgets.h"
#include "game/match/browser/OnEnableJoinLobby.h"
#include "game/match/lobby/CustomLobby.h"
#include "game/match/modes/Map.h"

namespace tolvenar {
namespace {

constexpr int browserId = MenuManager::CUSTOMGAMES, createId = MenuManager::CREATEGAME;
constexpr int longestPassword = 24;
// Three cards of this width stand side by side on the create page. Inside one, 560 - 2 * 28 = 504
// is left.
constexpr float cardWidth = 560, cardHeight = 716, innerWidth = cardWidth - 2 * theme::padding;

// Follows the pointers without a check, so the lobby panel must already carry its CustomLobby:
// pages::CustomGameLobby has to run before pages::CustomGames.
const CustomLobby::Rules& RulesOf(const MenuBuilder& menus) {
    return menus.menu.Panel(MenuManager::CUSTOM)->Get<CustomLobby>()->rules;
}

// Shared by the create page and the join dialogue, so that any password which can be set can also
// be typed in full.
InputField& AddPasswordField(SceneObject& parent, const Placement& placement) {
    InputField& field = kit::AddField(parent, "Password", placement, longestPassword);
    field.content = InputField::Content::Password;
    return field;
}

// Turns a bare object into one row of the room list. It knows nothing of a particular room: the
// texts start empty and the RoomRow keeps references through which they can be filled.
void BuildRoomRow(SceneObject& object) {
    object.Add<UiRect>(place::Sized({1650, 100}));
    kit::AddWell(object, place::Fill());
    // The columns are laid out by hand: title 182 to 662, mode 680 to 970, map 980 to 1260, count
    // 1324 to 1414, and the button from 1428. Widening one means shifting those to its right.
    const auto column = [](float left, float width) { return place::At(place::left, {left, 0}, {width, 70}); };
    auto& row = object.Add<RoomRow>();
    row.picture = kit::AddFramedPicture(object, place::At(place::left, {8, 0}, {150, 84}));
    row.title = AddText(object, "", column(182, 480), theme::Heading(44, place::left), theme::text);
    row.mode = AddText(object, "", column(680, 290), theme::Body(34), theme::accent);
    row.map = AddText(object, "", column(980, 280), theme::Body(34), theme::quiet);
    AddPicture(object, "Players", place::At(place::left, {1280, 0}, {36, 36}), kit::Icon("user")).color = theme::quiet;
    row.count = AddText(object, "", column(1324, 90), theme::Body(36), theme::text);
    // The action is left empty, since which room to join is not known while the row is built.
    row.join = kit::AddButton(object, "Join", place::At(place::right, {-12, 0}, {210, theme::rowHeight}), {},
                              {theme::go, "play"});
}

// A single dialogue serves all rooms. The browser gets its root, its button and the notice about a
// wrong password, while the network manager gets the field that holds what was typed.
void AddPasswordEntry(const MenuBuilder& menus, OnEnableJoinLobby& browser) {
    const kit::Dialogue entry =
        kit::AddDialogue(menus.At(MenuBuilder::Depth::Dialogue), "Enter the password", {760, 430});
    InputField& field = AddPasswordField(entry.body, place::Band(place::top, -16, 84));
    browser.wrongPassword = AddText(entry.body, "That is not the password.", place::Band(place::top, -110, 50),
                                    theme::Body(32, place::center), theme::accent)
                                .object;
    constexpr Vec2 size{330, 90};
    entry.focus.back = kit::AddButton(entry.body, "Cancel", place::At(place::bottomLeft, {}, size),
                                      [&root = entry.root] { root.SetActive(false); }, {theme::stop, "close"});
    browser.joinPass =
        kit::AddButton(entry.body, "Join", place::At(place::bottomRight, {}, size), {}, {theme::go, "play"});
    // Goes through the button instead of joining by itself, so the keyboard does whatever the
    // button is set to do at that moment. The button has no action when it is built.
    field.onSubmit = [&browser](const std::string&) { browser.joinPass->Submit(); };
    entry.focus.firstSelected = field;
    browser.passAndJoinButton = entry.root;
    menus.network.privatePassField = field;
}

/// Lit, rather than greyed, while its lobby is the one shown.
Button& AddLobbyTab(SceneObject& row, const char* lobby) {
    // Only the pointer is captured, so the name must be a string that outlives the button, as the
    // network manager's constants do. The same string is both the label and the lobby to join.
    Button& tab =
        kit::AddButton(row, lobby, place::Sized({300, 88}), [lobby] { BixelNetworkManager::JoinLobbyByName(lobby); });
    tab.tints.normal = {0.62f, 0.62f, 0.7f};
    tab.tints.highlighted = {0.85f, 0.85f, 0.9f};
    // The usual order is turned round: disabled is the brightest of the three tints. A tab
    // therefore has to be disabled while its lobby is shown, or it will look like the one not
    // chosen.
    tab.tints.disabled = {1.15f, 1.15f, 1.15f};
    return tab;
}

void AddBrowser(MenuBuilder& menus) {
    const Page page = menus.AddPage(browserId, "Custom Games");
    auto& browser = page.root.Add<OnEnableJoinLobby>();
    browser.maps = RulesOf(menus).maps;
    // Only says how a row is to be made; no rows exist yet at this point.
    browser.customTemplate = {"Room", BuildRoomRow};

    SceneObject& card = kit::AddCard(page.body, place::Fill());
    SceneObject& tabs = AddRow(card, place::Band(place::top, -12, 88), theme::gap, place::left);
    browser.pubButt = AddLobbyTab(tabs, BixelNetworkManager::PUBLIC_LOBBY);
    browser.privButt = AddLobbyTab(tabs, BixelNetworkManager::PRIVATE_LOBBY);
    Button& create = kit::AddButton(card, "Create Game", place::At(place::topRight, {0, -12}, {420, 88}),
                                    menus.Opens(createId), {theme::go, "plus"});
    menus.SetFirstSelected(page.id, create);
    // The tabs end 12 + 88 = 100 below the top, so an inset of 124 leaves 24 between them and the
    // list.
    browser.content = kit::AddList(card, place::Fill(0, 124, 0, 0)).content;
    browser.emptyNotice = AddText(card, "No games here yet.\nCreate one, and your friends will see it in this list.",
                                  place::Fill(100), theme::Paragraph(42), theme::quiet)
                              .object;
    browser.emptyNotice->SetActive(false);
    browser.objsToControl = {browser.emptyNotice};
    AddPasswordEntry(menus, browser);
    menus.mainEntries.Add(OnlineEntry("Custom Games", menus.Opens(browserId), {.icon = "globe"}));
}

// Nothing is returned, because the network manager is given the widgets themselves. That is how
// CreateCustomGame can do without arguments.
void AddRoomDetails(SceneObject& body, BixelNetworkManager& network) {
    SceneObject& card = kit::AddCard(body, place::At(place::topLeft, {}, {cardWidth, cardHeight}), "Room");
    SceneObject& column = AddColumn(card, place::Fill(), theme::gap);
    const Placement row = place::Sized({innerWidth, 84});
    // Captures by reference, so it may only be called while this function runs and must not be
    // stored.
    const auto explain = [&](const char* text, float height) {
        AddText(column, text, place::Sized({innerWidth - 24, height}), theme::Paragraph(28, place::topLeft),
                theme::quiet);
    };
    network.gameName = kit::AddField(column, "Name of the game", row);
    explain("Left empty, it is named after you.", 60);
    network.password = AddPasswordField(column, row);
    explain("With a password, the game is listed under Private.", 100);

    SceneObject& seats = kit::AddLabelledRow(column, "Players", innerWidth, 270);
    // The callback is empty because a change needs no action here: the network manager holds the
    // field's display text, which carries the number.
    InputField& most =
        kit::AddNumberField(seats, "Players", place::Sized({100, 64}),
                            {.lowest = 2, .highest = GameManager::SEATS, .fallback = GameManager::SEATS}, [] {});
    most.SetText(std::to_string(GameManager::SEATS));
    network.maxPlayerText = most.display;
}

/// Returns what offers the maps of a mode.
std::function<void(const GameMode&)> AddMapChoice(SceneObject& body, BixelNetworkManager& network) {
    SceneObject& card = kit::AddCard(body, place::At(place::topRight, {}, {cardWidth, cardHeight}), "Map");
    // Keeps the picture at 16 to 9: 504 * 9 / 16 = 283.5. The dropdown starts 20 below that.
    constexpr float pictureHeight = innerWidth * 9 / 16;
    Image& picture = kit::AddFramedPicture(card, place::Band(place::top, 0, pictureHeight));
    Dropdown& maps = kit::AddDropdown(card, "Map", place::Band(place::top, -pictureHeight - 20, theme::rowHeight), {});
    network.gameMode = AddText(card, "", place::Band(place::bottom, 90, 80), theme::Heading(60), theme::accent);
    network.gameMap =
        AddText(card, "", place::Band(place::bottom, 40, 50), theme::Body(36, place::center), theme::text);

    // This function is used after AddMapChoice has returned. The captures hold because the card's
    // widgets and the network manager are reached through references to objects that live on; a
    // plain local added to it would be gone.
    return [&](const GameMode& mode) {
        // Is stored as the dropdown's callback and so outlives this call. The mode passed in has
        // to last as well, like those held by the lobby's rules.
        const auto choose = [&](int index) {
            maps.SetValue(index);
            picture.picture = mode.map[index]->picture;
            network.gameMap->text = mode.map[index]->displayName;
        };
        // The options are replaced first because the search below runs over them. The old callback
        // still belongs to the previous mode, so it is replaced before a map is chosen.
        maps.options.clear();
        for (const Ref<Map>& map : mode.map) maps.options.Add(map->displayName);
        maps.onChanged = choose;
        // Keeps the current map if the new mode offers it too, even at another index. If it is not
        // found, the -1 is raised to 0 and the first map is taken, so the mode needs at least one
        // map.
        choose(std::max(maps.options.IndexOf(network.gameMap->text), 0));
    };
}

void AddModeChoice(SceneObject& body, const MenuBuilder& menus) {
    const auto offerMapsOf = AddMapChoice(body, menus.network);
    SceneObject& card = kit::AddCard(body, place::At(place::top, {}, {cardWidth, cardHeight}), "Mode");
    SceneObject& column = AddColumn(card, place::Fill(), 8);
    List<Ref<Toggle>> toggles;
    for (const Ref<CustomGameMode>& mode : RulesOf(menus).gameMode) {
        // A mode without maps gets no toggle, as choosing it would read a first map that is not
        // there.
        if (mode->map.empty()) continue;
        Toggle& toggle = kit::AddChoice(column, mode->name, place::Sized({innerWidth, theme::rowHeight}));
        auto& choice = toggle.object.Add<DisableOthers>();
        choice.t = toggle;
        choice.gameMode = menus.network.gameMode;
        // The mode's Ref and the map function are captured by value, because both locals end long
        // before the toggle does.
        toggle.onChanged = [&choice, mode, offerMapsOf](bool) {
            choice.OnChange();
            offerMapsOf(*mode);
        };
        toggles.Add(toggle);
    }
    // Needs a second pass, since the list is complete only once all toggles exist. Each gets its
    // own copy and is removed from that copy alone: of A, B and C, A ends up with B and C.
    for (const Ref<Toggle>& toggle : toggles) {
        auto& others = toggle->object.Get<DisableOthers>()->others = toggles;
        others.Remove(toggle);
    }
    // Runs the first mode's handler by hand, so that the map list, picture and texts are filled
    // before the player touches anything. At least one mode must have maps.
    toggles[0]->onChanged.Invoke(true);
}

void AddCreatePage(const MenuBuilder& menus) {
    const Page page = menus.AddPage(createId, "Create Game", menus.Opens(browserId));
    AddRoomDetails(page.body, menus.network);
    AddModeChoice(page.body, menus);
    Button& create = kit::AddButton(page.body, "Create", place::At(place::bottomRight, {}, {cardWidth, 132}),
                                    [&network = menus.network] { network.CreateCustomGame(); }, {theme::go, "play"});
    menus.SetFirstSelected(page.id, create);
}

} // namespace

void pages::CustomGames(MenuBuilder& menus) {
    AddBrowser(menus);
    AddCreatePage(menus);
}

} // namespace tolvenar
