/*
 * Builds the lobby of a custom game, with its seats, map, rules, modes, start button and
 * countdown, and the menu entry for a game against bots. The CustomLobby is added first: its rules
 * supply the maps and modes from which the controls are made, and the controls call back into it.
 * It also receives the widgets it has to update. Controls meant for the host alone are gathered in
 * one list on the lobby as they are built.
 */
#include "content/maps/MapCatalogue.h"
#include "content/match/Lobbies.h"
#include "content/menus/Pages.h"
#include "content/menus/kit/Flourishes.h"
#include "content/menus/pages/LobbyWidgets.h"
#include "net/client/Network.h"

namespace tolvenar {
namespace {

constexpr float seatsWidth = 640, sideWidth = 528, cardGap = 32;
// The side cards lose the padding twice: 528 - 56 leaves 472.
constexpr float innerWidth = sideWidth - 2 * theme::padding;

/// By `ModeId`.
constexpr const char* modeBlurbs[] = {
    "The Bixels against a hungry Santa", "Two teams, one pool of lives each", "Every Bixel for itself",
    "Carry their flag to your castle",   "Gather eggs while Santa hunts you", "Two teams race for the eggs",
    "Wreck the seven parts of the ship",
};

// Only puts the control on the lobby's list and does not enable or disable it here. A new control
// for the host has to be passed through this as well.
void HostOnly(CustomLobby& lobby, Selectable& control) { lobby.masterClientStuff.Add(control); }

void AddPlayers(SceneObject& view, CustomLobby& lobby) {
    SceneObject& card = kit::AddCard(view, place::At(place::topLeft, {}, {seatsWidth, 880}), "Players");
    AddSeats(card, lobby, seatsWidth - 2 * theme::padding, true);
    constexpr Vec2 size{284, 88};
    HostOnly(lobby, kit::AddButton(card, "Add Bot", place::At(place::bottomLeft, {}, size),
                                   [&lobby] { lobby.AddBot(); }, {palette::teal, "robot"}));
    // Not put on the host's list, unlike the button beside it, so it is not tied to being host.
    lobby.switchTeam = kit::AddButton(card, "Switch Team", place::At(place::bottomRight, {}, size),
                                      [&lobby] { lobby.RequestNewTeam(); }, {palette::purple, "swap"});
}

/// The label is the field's child, as the mode shows and hides only the field.
InputField& AddRule(SceneObject& column, const std::string& label, kit::NumberRange range,
                    const kit::Action& onChanged) {
    constexpr Vec2 size{112, 68};
    InputField& field = kit::AddNumberField(column, label, place::Sized(size), range, onChanged);
    // Placed by its right edge, 112 + 84 = 196 left of the field's right edge, which leaves 84
    // between the label and the field.
    AddText(field.object, label, place::At(place::right, {-size.x - 84, 0}, {200, size.y}), theme::Body(), theme::text);
    field.tints.disabled.a = 0.75f;
    // The fields of all modes share one column, so they start hidden. Otherwise the rules of every
    // mode would be listed together.
    field.object.SetActive(false);
    return field;
}

std::string LivesLabel(const CustomGameMode& mode, int team) {
    // With Santa's health in use the label is "Bixel lives" whatever the team. Otherwise the team
    // index must be valid for the mode, and a team called "Red" gives "Red lives".
    return (mode.rules.useSantaHealth ? "Bixel" : mode.teams[team].name) + " lives";
}

void AddRules(SceneObject& column, CustomGameMode& mode) {
    for (int id = 0; id < mode.RuleCount(); ++id) {
        const std::string label = mode.type == GameMode::Type::FFA ? "Kills to win" : LivesLabel(mode, id);
        // The fields are added in the order of their ids, so a field's place in the inputs matches
        // the id passed to SyncRules, provided the list was empty before. The id is captured by
        // value because the loop goes on changing it.
        mode.rules.inputs.Add(AddRule(column, label, {}, [&mode, id] { mode.SyncRules(id); }));
    }
    // Only such modes get this field; in the others santaHealth stays as it was. The fallback is
    // the mode's health at the time the page is built.
    if (mode.rules.useSantaHealth)
        mode.rules.santaHealth =
            AddRule(column, "Santa health", {.lowest = 25, .highest = 1000, .step = 25, .fallback = mode.santaHealth},
                    [&mode] { mode.SyncSantaHealth(); });
}

void AddMapAndRules(SceneObject& view, CustomLobby& lobby) {
    constexpr float left = seatsWidth + cardGap;
    SceneObject& map = kit::AddCard(view, place::At(place::topLeft, {left, 0}, {sideWidth, 476}), "Map");
    lobby.rules.mapImgs.Add(kit::AddFramedPicture(map, place::Band(place::top, 0, innerWidth * 9 / 16)));
    List<std::string> names;
    // Lists all maps in the order of the rules, without filtering by mode, so the index that the
    // dropdown passes to ChangeMap is also the index into rules.maps.
    for (const auto& each : lobby.rules.maps) names.Add(each->displayName);
    lobby.mapRule = kit::AddDropdown(map, "Map", place::Band(place::bottom, 0, theme::rowHeight), names);
    lobby.mapRule->onChanged = [&lobby](int index) { lobby.ChangeMap(index); };
    HostOnly(lobby, *lobby.mapRule);

    SceneObject& rules = kit::AddCard(view, place::At(place::bottomLeft, {left, 0}, {sideWidth, 368}), "Rules");
    SceneObject& column = AddColumn(rules, place::Fill(0, 0, 72, 0), theme::gap, place::topRight);
    for (const auto& mode : lobby.rules.gameMode) AddRules(column, *mode);
    lobby.disableSwitch = kit::AddCheckBox(rules, "Lock teams", place::Band(place::bottom, 0, theme::rowHeight));
    lobby.disableSwitch->onChanged = [&lobby](bool on) { lobby.ChangeSwitching(on); };
    HostOnly(lobby, *lobby.disableSwitch);
}

void AddModes(SceneObject& view, CustomLobby& lobby) {
    SceneObject& card = kit::AddCard(view, place::At(place::topRight, {}, {sideWidth, 716}), "Mode");
    SceneObject& column = AddColumn(card, place::Fill(), 10);
    for (int id = 0; id < lobby.rules.gameMode.Count(); ++id) {
        const CustomGameMode& mode = *lobby.rules.gameMode[id];
        // An empty entry is added even for a mode that is skipped on the next line, so that an
        // index into lobby.modes is always the mode's id. If mode 2 had no maps, mode 3 would
        // still be found at 3. Whoever reads the list has to expect empty entries.
        lobby.modes.Add({});
        if (mode.map.empty()) continue;
        Toggle& toggle = kit::AddChoice(column, mode.name, place::Sized({innerWidth, 91}));
        // Moves the label up to make room for the line below it. This runs before the blurb is
        // added, so the search cannot land on the blurb.
        toggle.object.GetInChildren<Text>()->object.Get<UiRect>()->position.y = 15;
        // There are seven blurbs, for ids 0 to 6. A further mode with maps needs a blurb of its
        // own, or this reads past the end.
        AddText(toggle.object, modeBlurbs[id], place::Band(place::bottom, 10, 30, 16), theme::Figures(26), theme::text);
        auto& sync = toggle.object.Add<CustomSyncGamemode>();
        sync.myLobby = lobby;
        sync.modeId = id;
        toggle.onChanged = [&sync](bool on) { sync.TurnedOn(on); };
        // Fills the empty entry added at the top of this round, which is still the last one.
        lobby.modes.back() = toggle;
        HostOnly(lobby, toggle);
        if (ModeId{id} == ModeId::EggHunt || ModeId{id} == ModeId::BixelEggHunt) lobby.eggHuntMode.Add(toggle);
        if (ModeId{id} == ModeId::SantaShip) lobby.santaShipMode.Add(toggle);
    }
}

void AddCountdown(SceneObject& page, CustomLobby& lobby) {
    SceneObject& backdrop = AddRect(page, "Countdown").object;
    backdrop.SetActive(false);
    kit::AddScrim(backdrop, 0.45f);
    kit::AddCard(backdrop, place::Sized({520, 440}), "Get ready!");
    // The number is attached to the page and not to the backdrop, so hiding the backdrop does not
    // hide the number. The Backed component on the text is given the backdrop and links the two.
    lobby.countdown.text = AddLobbyCountdown(page, place::At(place::center, {0, -30}, {400, 300}));
    lobby.countdown.text->object.Add<Backed>().backdrop = backdrop;
}

} // namespace

void pages::CustomGameLobby(MenuBuilder& menus) {
    const Page page = menus.AddPage(MenuManager::CUSTOM, "Lobby");
    CustomLobby& lobby = AddCustomLobby(page.root);
    // Captures the menu manager itself and not the builder, so the handler does not need the
    // builder to be alive when it is clicked.
    page.back.onClick = [&lobby, &menu = menus.menu] {
        // Has to be asked before QuitLobby, as leaving may change the network state it reads. Only
        // a bot game loads a menu here.
        const bool botGame = Network::IsOffline(); // which opens from the single-player page
        lobby.QuitLobby();
        if (botGame) menu.LoadMenu(MenuManager::SINGLEPLAYER);
    };
    lobby.quitButton = page.back;
    lobby.gameName = page.title;
    lobby.masterColor = theme::accent;
    lobby.peasantColor = theme::text;
    menus.lobbyCorner = page.corner;

    lobby.searchScreen = kit::AddWaitingCard(page.body, "Joining");
    // The waiting card and this view share the page's body, and the lobby is given both so that it
    // can show one or the other.
    SceneObject& view = AddRect(page.body, "Lobby").object;
    lobby.lobbyScreen = view;
    AddPlayers(view, lobby);
    AddMapAndRules(view, lobby);
    AddModes(view, lobby);
    Button& start = kit::AddButton(view, "Start", place::At(place::bottomRight, {}, {sideWidth, 132}),
                                   [&lobby] { lobby.LockGame(); }, {theme::go, "play"});
    HostOnly(lobby, start);
    menus.SetFirstSelected(page.id, start);
    AddCountdown(page.root, lobby);

    // The lobby has to be up before the room opens, to deal the host a team.
    const kit::Action playBots = [&menu = menus.menu, &network = menus.network] {
        menu.LoadMenu(MenuManager::CUSTOM);
        network.PlayBots();
    };
    menus.offlineEntries.Add({"Bot Game", playBots, {theme::go, "robot"}});
}

} // namespace tolvenar
