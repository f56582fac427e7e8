/*
 * Builds the quick match page, with a waiting card for the search and a lobby view with seats, two
 * vote options and a countdown. The page only lays out the pieces and hands them to the GameLobby,
 * which has both screens and so can switch between them. The function also adds the page's button
 * to the main entries, so it has to run before the main page is built from them.
 */
#include "content/match/Lobbies.h"
#include "content/menus/Pages.h"
#include "content/menus/kit/Flourishes.h"
#include "content/menus/pages/LobbyWidgets.h"
#include "net/client/Network.h"

namespace tolvenar {
namespace {

void AddVoteOption(SceneObject& row, GameLobby& lobby) {
    // The count before adding is the new option's index: the first gets 0 and is named "Vote 1",
    // the second gets 1 and is named "Vote 2". The click sends the index, so the order in
    // voteOptions must not change.
    const int index = lobby.voteOptions.Count();
    auto& button = AddRect(row, fmt::format("Vote {}", index + 1), place::Sized({500, 480})).object.Add<Button>();
    kit::Dress(button);
    button.onClick = [&lobby, index] { lobby.SendVote(index); };
    SceneObject& face = kit::AddWell(button.object, place::Fill()).object;
    // The bands stack up from the bottom: votes from 18 to 68, map name from 74 to 118, mode from
    // 120 to 184. The picture takes the top 282 of 480 units and so ends at 198, clear of the
    // mode.
    lobby.voteOptions.Add({
        .vote = AddText(face, "", place::Band(place::bottom, 18, 50), theme::Figures(42)),
        .mapName =
            AddText(face, "", place::Band(place::bottom, 74, 44, 20), theme::Body(34, place::center), theme::quiet),
        .gameMode = AddText(face, "", place::Band(place::bottom, 120, 64, 20), theme::Heading(56), theme::text),
        .button = button,
        .picture = kit::AddFramedPicture(face, place::Band(place::top, 0, 282)),
    });
}

} // namespace

void pages::QuickMatch(MenuBuilder& menus) {
    const Page page = menus.AddPage(MenuManager::CLASSIC, "Quick Match");
    GameLobby& lobby = AddQuickLobby(page.root);
    // Going back has to leave the lobby too, so the button calls the lobby and not the menu.
    page.back.onClick = [&lobby] { lobby.QuitLobby(); };
    lobby.quitButton = page.back;
    menus.quickMatchCorner = page.corner;
    lobby.searchScreen = kit::AddWaitingCard(page.body, "Searching");
    SceneObject& view = AddRect(page.body, "Lobby").object;
    lobby.lobbyScreen = view;

    constexpr float seatsWidth = 640;
    SceneObject& players = kit::AddCard(view, place::At(place::topLeft, {}, {seatsWidth, 772}), "Players");
    AddSeats(players, lobby, seatsWidth - 2 * theme::padding, false);
    SceneObject& vote = kit::AddCard(view, place::At(place::topRight, {}, {1088, 772}), "Vote for the next game");
    // Two options of 500 and the space of 24 make 1024, which fits the card's width of 1088 with
    // 64 to spare.
    SceneObject& row = AddRow(vote, place::Fill(), 24, place::top);
    AddVoteOption(row, lobby);
    AddVoteOption(row, lobby);
    lobby.countdown.text = AddLobbyCountdown(vote, place::At(place::bottom, {0, 10}, {300, 140}));
    // Needs the options added above, as it reads the first one.
    menus.SetFirstSelected(page.id, *lobby.voteOptions[0].button);

    // The page only starts its search when it hears that the default lobby was joined.
    const kit::Action search = [&menu = menus.menu] {
        menu.LoadMenu(MenuManager::CLASSIC);
        Network::JoinLobby();
    };
    menus.mainEntries.Add(OnlineEntry("Quick Match", search, {theme::go, "bolt"}));
}

} // namespace tolvenar
