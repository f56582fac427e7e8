// Dealing players and bots onto teams. The master deals and counts; each player writes its own team when told.
#include "game/match/GameManager.h"
#include "game/match/lobby/GameLobby.h"
#include "game/match/network/BixelNetworkManager.h"
#include "net/client/Network.h"
#include "net/client/NetworkView.h"

#include <algorithm>

namespace tolvenar {
namespace {

using Team = GameMode::Team;

/// The first team from `first` on, going round, that has fewer players than its `limit`; team 0 when all are full.
int TeamWithRoom(const GameMode& mode, int first, int Team::* limit) {
    for (int tries = 0; tries < mode.teams.Count(); ++tries) {
        // The modulus wraps the search, so `first` may be one past the last team: with 4 teams, 4
        // starts at team 0.
        const int team = (first + tries) % mode.teams.Count();
        if (mode.teams[team].players < mode.teams[team].*limit) return team;
    }
    // Only reached when every team is at its limit; the caller then still adds its player to team
    // 0.
    Log::Error("TEAM COUNTS MAY BE OFF");
    return 0;
}

bool IsFull(const Team& team) { return team.players >= team.recommendedMaxPlayers; }

List<Player> Shuffled(List<Player> players) {
    for (int last = players.Count() - 1; last > 0; --last)
        std::swap(players[Random::Range(0, players.Count())], players[last]);
    return players;
}

} // namespace

// Bots go first because AssignBotTeams clears the counts, and the players are then dealt on top of
// them. The redraw is called last, after the bots and counts have been sent.
void GameLobby::AssignAllTeams(GameMode& mode) {
    AssignBotTeams(mode);
    for (const Player& player : Shuffled(Network::Players())) AssignPlayerTeamBalanced(mode, player);
    List<int> botTeams;
    for (const Bot& bot : bots) botTeams.Add(bot.team);
    netView->Call("SyncAllBots", To::Others, botTeams);
    SendTeamCounts(mode);
    netView->Call("UpdateLobby", To::All);
}

void GameLobby::DealIn(GameMode& mode, Player joiner) {
    // Recounts without the joiner, since GiveTeam adds him; counting him here too would give him
    // two seats.
    CountSeats(mode, joiner);
    AssignPlayerTeamBalanced(mode, joiner);
}

void GameLobby::CountSeats(GameMode& mode, Player joiner) const {
    mode.ClearPlayers();
    for (const Bot& bot : bots)
        if (GameMode::Team* team = mode.FindTeam(bot.team)) ++team->players;
    for (const Player& player : Network::Players())
        if (GameMode::Team* team = mode.FindTeam(TeamOf(player)); team && player != joiner) ++team->players;
}

// Keeps the last team with fewer players than the one before it, or team 0 if there is none.
// Counts of 2, 1, 1 give team 1; equal counts give team 0.
void GameLobby::AssignPlayerTeamBalanced(GameMode& mode, Player player) {
    int candidate = 0;
    for (int team = 1; team < mode.teams.Count(); ++team)
        if (mode.teams[team].players < mode.teams[team - 1].players) candidate = team;
    // Past the recommended size, the search starts over from team 0 and goes by maxPlayers
    // instead.
    if (IsFull(mode.teams[candidate]))
        AssignPlayerTeam(mode, 0, player);
    else
        GiveTeam(mode, candidate, player);
}

void GameLobby::AssignPlayerTeam(GameMode& mode, int first, Player player) {
    GiveTeam(mode, TeamWithRoom(mode, first, &Team::maxPlayers), player);
}

void GameLobby::GiveTeam(GameMode& mode, int team, Player player) {
    ++mode.teams[team].players;
    // Remembered here because the player's own property changes only once his machine has run
    // SetTeam. TeamOf looks here first.
    dealtTeams[player.Id()] = team;
    netView->Call("SetTeam", player, team);
}

void GameLobby::AssignBotTeams(GameMode& mode) {
    mode.ClearPlayers();
    // Each search starts after the previous bot's team, so while two teams both have room the bots
    // go 0, 1, 0, 1.
    for (int next = 0; Bot & bot : bots) next = AssignBotTeam(mode, next, bot);
}

int GameLobby::AssignBotTeam(GameMode& mode, int first, Bot& bot) {
    bot.team = TeamWithRoom(mode, first, &Team::recommendedMaxPlayers);
    ++mode.teams[bot.team].players;
    return bot.team + 1;
}

// Changes nothing and, unlike AssignPlayerTeamBalanced, passes over full teams while choosing.
// Team 0 is the answer when no later team qualifies.
int GameLobby::GetBalancedTeam(const GameMode& mode) {
    int balanced = 0;
    for (int team = 1; team < mode.teams.Count(); ++team)
        if (mode.teams[team].players < mode.teams[team - 1].players && !IsFull(mode.teams[team])) balanced = team;
    return balanced;
}

int GameLobby::TeamOf(Player player) const {
    const auto dealt = dealtTeams.find(player.Id());
    return dealt != dealtTeams.end() ? dealt->second : BixelNetworkManager::GetOthersNetworkTeam(player);
}

void GameLobby::CheckValidTeams() {
    if (Network::Players().Count() == 1) return HardResetLobby();
    const auto manned = std::ranges::count_if(lockedMode->teams, [](const Team& team) { return team.players > 0; });
    // Bots count as players here. FindWinner gives the match to a team that is alone in having
    // players, so everyone is dealt anew.
    if (manned <= 1) AssignAllTeams(*lockedMode);
}

void GameLobby::SendTeamCounts(const GameMode& mode) { netView->Call("SyncTeams", To::All, mode.GetTeams()); }

void GameLobby::SyncBots(Player player) {
    // SyncBot appends to the receiver's list, so sending these to the same player twice would
    // repeat the bots there.
    for (const Bot& bot : bots) netView->Call("SyncBot", player, bot.team);
}

void GameLobby::SetTeam(int team) {
    if (team < -1 || team >= GameManager::SEATS) return Network::RefuseCall();
    // During play the team is one of the match's, which the player comes back on after each death.
    const Match& match = *GameManager::instance;
    if (match.IsPlaying() && match.GetCurrentMode() && !match.GetCurrentMode()->FindTeam(team))
        return Network::RefuseCall();
    BixelNetworkManager::SetPlayerProperty(BixelNetworkManager::PlayerProperties::TEAM, team);
    netView->Call("UpdateLobby", To::All);
}

void GameLobby::SyncTeams(List<int> counts) {
    const Ref<GameMode> mode = lockedMode ? lockedMode : GameManager::instance->GetCurrentMode();
    if (mode) mode->SetTeams(counts);
}

void GameLobby::SyncAllBots(List<int> teams) {
    // `players` is the list of seats, not of connected players, so the bots can't outnumber the
    // seats.
    if (teams.Count() > players.Count()) return Network::RefuseCall();
    bots.clear();
    for (const int team : teams) bots.Add({team});
}

void GameLobby::SyncBot(int team) {
    if (bots.Count() >= players.Count()) return Network::RefuseCall();
    bots.Add({team});
    UpdateLobby();
}

} // namespace tolvenar
