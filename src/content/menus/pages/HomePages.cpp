/*
 * Builds the pages a player meets before a match: the title, the online and offline main pages,
 * the connecting page and the prompt for a failed connection. pages::Home makes them in one go and
 * hands the pieces that are needed later, such as the name box and the prompt, to menus.network.
 * Many of the buttons come from the entry lists in `menus`, which are read while the pages are
 * built, so whatever adds an entry to the title, main or offline list has to run before Home.
 * Clicks then move between pages by their MenuManager id.
 */
#include "content/menus/Pages.h"
#include "content/menus/kit/Flourishes.h"
#include "game/match/browser/ConnectionWidgets.h"
#include "game/match/network/ConnectThenLoad.h"
#include "game/screens/widgets/SmallWidgets.h"
#include "game/screens/widgets/Switches.h"

namespace tolvenar {
namespace {

// The buttons keep to the left, which leaves the right half of the screen to the scene.
constexpr Vec2 buttonSize{600, 100};

/// Low down and small, so that a double click on the page before cannot land on it.
void AddQuit(SceneObject& parent, MenuManager& menu, float y) {
    kit::AddButton(parent, "Quit", place::At(place::bottom, {0, y}, {300, theme::rowHeight}),
                   [&menu] { menu.CloseApplication(); }, {theme::stop, "exit"});
}

void AddTitle(MenuBuilder& menus) {
    MenuManager& menu = menus.menu;
    SceneObject& panel = menus.AddMenuPanel(MenuManager::TITLE, "Title");
    panel.Add<FocusScope>();
    panel.Add<TellStorageTrouble>();
    SceneObject& side = AddRect(panel, "Side", place::At(place::left, {60, 0}, {1000, 1080})).object;
    Entrance::AddTo(side);
    kit::AddLogo(side, place::top, {0, -130});

    // The top 450 units stay free for the logo.
    SceneObject& column = AddColumn(side, place::Fill(0, 450, 0, 0), 18);
    menus.network.nameBox = kit::AddField(column, "Your name", place::Sized({buttonSize.x, 84}), 16);
    // The typed text and the placeholder are separate texts, so both have to be centred or the
    // line would jump at the first letter.
    menus.network.nameBox->display->align = menus.network.nameBox->placeholder->Get<Text>()->align = place::center;
    // Until the tutorial has been offered, a click only brings up its prompt and PlayButton does
    // not run. The prompt is looked up at the click, so it may be built after this page.
    const kit::Action goOnline = [&menu] {
        MenuManager::TutorialWasOffered() ? menu.PlayButton() : menu.tutorialPrompt->SetActive(true);
    };
    Button& play = kit::AddButton(column, "Play", place::Sized({buttonSize.x, 132}), goOnline, {theme::go, "play"});
    menus.SetFirstSelected(MenuManager::TITLE, play);

    // Single player is started before its page loads, so the page never opens ahead of that call.
    const kit::Action goOffline = [&menu, &network = menus.network] {
        network.StartSinglePlayer();
        menu.LoadMenu(MenuManager::SINGLEPLAYER);
    };
    kit::AddButton(column, "Single Player", place::Sized(buttonSize), goOffline, {.icon = "user"});
    MenuBuilder::AddEntries(column, menus.titleEntries, buttonSize);

    AddQuit(side, menu, 36);
    menus.network.versionText = AddText(panel, "", place::At(place::bottomRight, {-30, 20}, {300, 40}),
                                        theme::Heading(30, place::right), theme::quiet);
}

// Shared by the online and offline main pages. `entries` must hold at least one entry, because the
// first button made from it becomes the page's first selection.
Page AddMainPage(MenuBuilder& menus, int id, const std::string& title, const List<MenuEntry>& entries) {
    const Page page = menus.AddPage(id, title, menus.Opens(MenuManager::TITLE));
    SceneObject& side = AddRect(page.body, "Side", place::At(place::left, {20, 0}, {buttonSize.x, 880})).object;
    // The lowest 100 of the side's 880 units are kept for the Quit button, which leaves 780 for
    // the centred column.
    SceneObject& column = AddColumn(side, place::Fill(0, 0, 0, 100), 16, place::center);
    menus.SetFirstSelected(id, *MenuBuilder::AddEntries(column, entries, buttonSize)[0]);
    AddQuit(side, menus.menu, 0);
    kit::AddLogo(page.root, place::bottomRight, {-50, 20}, 0.42f);
    return page;
}

SceneObject& AddNameBadge(const Page& page) {
    SceneObject& badge = kit::AddWell(page.corner, place::Sized({380, theme::rowHeight}), Image::round).object;
    AddPicture(badge, "Icon", place::At(place::left, {24, 0}, {44, 44}), kit::Icon("user")).color = theme::accent;
    // The icon ends at 24 + 44 = 68, so a text that starts at 84 keeps 16 units clear of it.
    badge.Add<SetToPlayerName>().toSet = AddText(badge, "", place::Fill(84, 0, 28, 0), theme::Body(34), theme::text);
    return badge;
}

void AddConnecting(MenuBuilder& menus) {
    const Page page = menus.AddPage(MenuManager::CONNECTING, "", menus.Opens(MenuManager::TITLE));
    // The page has no title, so its root is named by hand.
    page.root.name = "Connecting";
    page.root.Add<ConnectThenLoad>().toLoadId = MenuManager::MAIN;
    kit::AddWaitingCard(page.body, "Connecting");
}

void AddConnectionPrompt(const MenuBuilder& menus) {
    const kit::Dialogue prompt = kit::AddDialogue(menus.At(MenuBuilder::Depth::Dialogue), "No connection", {840, 420});
    prompt.root.Add<FailedToConnectPrompt>();
    AddText(prompt.body,
            "The server could not be reached. Check your connection, or take on the bots in Single Player.",
            place::Fill(20, 0, 20, 110), theme::Paragraph(36), theme::text);
    prompt.focus.back = kit::AddButton(prompt.body, "OK", place::At(place::bottom, {}, {300, 90}),
                                       [&root = prompt.root] { root.SetActive(false); });
    // Other code reaches the prompt through this field; pages::Review reads it, and so has to run
    // after Home.
    menus.network.failedToConnectPrompt = prompt.root;
}

} // namespace

void pages::Home(MenuBuilder& menus) {
    AddTitle(menus);
    const Page online = AddMainPage(menus, MenuManager::MAIN, "Play Online", menus.mainEntries);
    AddText(online.corner, "", place::Sized({330, 60}), theme::Heading(38, place::right), theme::text)
        .object.Add<PlayerCountUpdate>();
    // Only the online badge is handed to a switch, which sits on the page's root and not on the
    // badge itself. The offline page keeps its badge as built.
    online.root.Add<ActiveNotInRoom>().toActivate = AddNameBadge(online);
    AddNameBadge(AddMainPage(menus, MenuManager::SINGLEPLAYER, "Single Player", menus.offlineEntries));
    AddConnecting(menus);
    AddConnectionPrompt(menus);
}

} // namespace tolvenar
