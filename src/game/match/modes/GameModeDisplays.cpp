// The score strip and the scoreboard.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/GameManager.h"
#include "game/match/Match.h"
#include "game/match/MenuManager.h"
#include "game/match/modes/FreeForAll.h"
#include "game/match/network/BixelNetworkManager.h"
#include "game/screens/statistics/StatsMenu.h"
#include "net/client/Network.h"

#include <algorithm>

namespace tolvenar {
namespace {

// One line of the scoreboard before it goes into a slot. `team` is matched against Team::id, so a
// player whose team property is -1 matches no team and gets no row.
struct ScoreLine {
    std::string name;
    int team, score, kills, deaths;
};

/// Equals keep their order.
template <class T>
void SortHighestFirst(List<T>& list, int T::* key) {
    // An insertion sort in which an entry moves up only past a strictly smaller one. Keys 3, 5, 5
    // become 5, 5, 3, and the two fives stay in the order they came in.
    for (int next = 1; next < list.Count(); ++next)
        for (int i = next; i > 0 && list[i].*key > list[i - 1].*key; --i) std::swap(list[i], list[i - 1]);
}

/// The players by score, then the bots by seat.
List<ScoreLine> ScoreLines() {
    List<ScoreLine> lines;
    for (const Player& player : Network::Players())
        lines.Add({player.NickName(), BixelNetworkManager::GetOthersNetworkTeam(player),
                   player.GetInt(GameManager::SCORE, 0), player.GetInt(GameManager::KILLS, 0),
                   player.GetInt(GameManager::DEATHS, 0)});
    // Sorting has to come before the bots are added: a bot with a score of 50 is still listed
    // after a player with 10.
    SortHighestFirst(lines, &ScoreLine::score);
    // The loop ends at the first id without a bot, so bots must hold consecutive ids from 0.
    for (int id = 0; const GameLobby::Bot* bot = Match::Get().FindBot(id); ++id)
        lines.Add({GameLobby::Bot::Name(id), bot->team, bot->score, bot->kills, bot->deaths});
    return lines;
}

void ShowLine(StatsMenuPlayerSlot& row, const ScoreLine& line, Color color) {
    row.SetName(line.name);
    row.SetColor(color);
    for (int column = 0; const int number : {line.score, line.kills, line.deaths})
        row.SetSlot(column++, std::to_string(number));
}

// The same `entry` indexes three parallel lists, so it must be within each of them. An empty
// `rank` blanks the text beside the number.
void ShowOnStrip(int entry, const GameMode::Team& team, int number, std::string rank) {
    const MenuManager::ScoreDisplay& strip = MenuManager::instance->scoreDisplay;
    strip.teamInfo[entry]->SetNumber(number);
    strip.teamInfo[entry]->color = team.teamColor;
    strip.teamImgs[entry]->picture = team.teamIcon;
    strip.optionalTeamRank[entry]->text = std::move(rank);
    strip.optionalTeamRank[entry]->color = team.teamColor;
}

} // namespace

void GameMode::UpdateScoreDisplay() {
    const MenuManager::ScoreDisplay& strip = MenuManager::instance->scoreDisplay;
    strip.middleInfo->text = "vs";
    const bool byPoints = type == Type::CTF || type == Type::EGGHUNT;
    // The shorter list sets the limit: a strip with two entries shows the first two teams of
    // eight.
    for (int i = 0; i < std::min(strip.teamInfo.Count(), teams.Count()); ++i)
        ShowOnStrip(i, teams[i], byPoints ? teams[i].teamObjectivePoints : teams[i].lives, "");
}

void GameMode::ShowObjective() const {
    const int team = BixelNetworkManager::GetNetworkTeam();
    const Team* side = teams.HasIndex(team) ? &teams[team] : nullptr;
    const int target = type == Type::FFA ? FFAkillsToWin : pointsToWin;
    // The text comes from data, hence fmt::runtime. With a target of 15, "Get {} kills" reads "Get
    // 15 kills", and a text without "{}" stays unchanged. A local player without a team gets an
    // empty line.
    MenuManager::instance->scoreDisplay.objective->text =
        side ? fmt::format(fmt::runtime(side->objective), target) : std::string();
}

void GameMode::UpdateStatsMenu(StatsMenu& menu) { FillScoreboard(menu, teams); }

void GameMode::FillScoreboard(StatsMenu& menu, const List<Team>& order) const {
    menu.gameMode->text = name;
    const List<ScoreLine> lines = ScoreLines();
    int row = 0;
    // Rows are grouped by team, and within a team they keep the order of ScoreLines. Lines beyond
    // the last slot are dropped.
    for (const Team& team : order)
        for (const ScoreLine& line : lines)
            if (line.team == team.id && menu.playerSlots.HasIndex(row))
                ShowLine(*menu.playerSlots[row++], line, team.teamColor);
    while (menu.playerSlots.HasIndex(row)) menu.playerSlots[row++]->Reset();
}

List<GameMode::Team> GameMode::Standings() const {
    List<Team> order = teams;
    // A copy is sorted, since reordering `teams` would change every team's number.
    SortHighestFirst(order, &Team::teamKills);
    return order;
}

void GameMode::ShowStandings() const {
    // Places are among those who play: the empty seats would put a player fourth of three, or eighth of two.
    const int local = BixelNetworkManager::GetNetworkTeam();
    List<Team> order = Standings(), playing = order;
    // The local team stays even while its count is 0, so that its place can be found below.
    std::erase_if(playing, [local](const Team& team) { return team.players <= 0 && team.id != local; });
    // With only one team left, the full list is kept, because the strip's second entry needs
    // another team to show.
    if (playing.Count() >= 2) order = std::move(playing);
    ShowOnStrip(0, order[0], order[0].teamKills, "1st");

    // The leader sees the runner-up beside it; everyone else sees their own place.
    const auto own = std::ranges::find(order, local, &Team::id);
    // A local team of -1 is not found, and then only the leader's entry is updated.
    if (own == order.end()) return;
    // The leader's index 0 is raised to 1, which picks the runner-up, labelled 2nd. A team at
    // index 2 shows itself as 3rd.
    const int index = std::max(1, static_cast<int>(own - order.begin()));
    ShowOnStrip(1, order[index], order[index].teamKills, fmt::format("{}{}", index + 1, GetSuffix(index + 1)));
}

// ShowStandings writes "1st" itself and passes 2 or more.
const char* GameMode::GetSuffix(int place) { return place == 2 ? "nd" : place == 3 ? "rd" : "th"; }

void BixelFFA::UpdateScoreDisplay() {
    MenuManager::instance->scoreDisplay.middleInfo->text.clear();
    ShowStandings();
}

} // namespace tolvenar
