/*
 * Keeps each team's players, lives, kills and points, and works out from them who has won.
 * InitializeGameMode sets the numbers for a new match; LoseTeamLife and GetTeamPoint change them
 * and go through NumbersChanged, which refreshes the score and signals numbersChanged.
 * GetCurrentGameInfo and SetCurrentGameInfo turn lives, kills and points into one flat list and
 * back, and GetTeams and SetTeams do so for player counts, so both ends need the same teams in the
 * same order.
 */
#include "game/match/modes/GameMode.h"

#include "engine/core/Log.h"
#include "game/match/Match.h"
#include "net/client/Network.h"

#include <algorithm>

namespace tolvenar {
namespace {

using Team = GameMode::Team;

/// What "SyncGameMode" carries, in this order.
constexpr int Team::* syncedNumbers[] = {&Team::lives, &Team::teamKills, &Team::teamObjectivePoints};

std::optional<int> FirstThat(const List<Team>& teams, auto qualifies) {
    for (int team = 0; team < teams.Count(); ++team)
        if (qualifies(teams[team])) return team;
    return {};
}

std::optional<int> OnlyOneThat(const List<Team>& teams, auto qualifies) {
    // None or several give no answer, so a tie isn't a win.
    return std::ranges::count_if(teams, qualifies) == 1 ? FirstThat(teams, qualifies) : std::nullopt;
}

} // namespace

// Leaves players untouched, as those are the lobby's counts.
void GameMode::Team::Initialize() {
    lives = team_lives;
    teamKills = teamObjectivePoints = 0;
}

void GameMode::Team::SpawnTeamCharacter(int team) const {
    if (IsSanta())
        Match::Get().SpawnSanta(team);
    else
        Match::Get().SpawnBixel(team);
}

void GameMode::Team::SpawnTeamBot(int team, int botId) const {
    if (IsSanta())
        Match::Get().SpawnSantaBot(team, botId);
    else
        Match::Get().SpawnBixelBot(team, botId);
}

void GameMode::InitializeGameMode() {
    for (Team& team : teams) team.Initialize();
    UpdateScoreDisplay();
}

void GameMode::BeginGameMode() const {
    for (const ModeObjective& objective : objectives) {
        const SceneObject& prototype = objective.objectiveToSpawn.Prototype();
        Network::Create(objective.objectiveToSpawn.Name(), prototype.Position(), prototype.Rotation());
    }
}

void GameMode::SpawnCharacter(int team) {
    if (FindTeam(team)) teams[team].SpawnTeamCharacter(team);
}

void GameMode::LoseTeamLife(int team) {
    if (FindTeam(team)) --teams[team].lives;
    // Also for a Bixel of no team in the match, whose death may have booked its killer the last kill that wins.
    NumbersChanged();
}

void GameMode::GetTeamPoint(int team) {
    if (!FindTeam(team)) return;
    ++teams[team].teamObjectivePoints;
    NumbersChanged();
}

void GameMode::NumbersChanged() {
    UpdateScoreDisplay();
    numbersChanged.Emit();
}

void GameMode::TeamDisconnect(int team) {
    // An unknown team is skipped before the decrement; the kills are wiped when a team's last
    // player goes.
    if (FindTeam(team) && --teams[team].players == 0) teams[team].teamKills = 0;
}

std::optional<int> GameMode::FindWinner() const {
    // Tested before the type, so it decides every kind of match: player counts of 2 and 0 make
    // team 0 the winner.
    if (const auto lastLeft = OnlyOneThat(teams, [](const Team& team) { return team.players > 0; })) return lastLeft;

    // An empty team is out even with lives left.
    const auto byLives = OnlyOneThat(teams, [](const Team& team) { return team.players > 0 && team.lives > 0; });
    const auto byPoints = FirstThat(teams, [&](const Team& team) { return team.teamObjectivePoints == pointsToWin; });
    switch (type) {
    case Type::TDM: return byLives;
    case Type::FFA: return FirstThat(teams, [&](const Team& team) { return team.teamKills == FFAkillsToWin; });
    case Type::CTF: return byPoints;
    case Type::EGGHUNT: {
        Log::Info("here tho");
        // Points decide first; being the only manned team with lives counts when no team has the
        // points.
        const std::optional<int> winner = byPoints ? byPoints : byLives;
        Log::Info("here tho");
        return winner;
    }
    case Type::OBJECTIVE: break;
    }
    return {};
}

List<int> GameMode::GetCurrentGameInfo() const {
    List<int> info;
    // Goes number by number, then team by team: two teams give both lives, both kills, then both
    // points, 6 entries in all.
    for (const auto number : syncedNumbers)
        for (const Team& team : teams) info.Add(team.*number);
    return info;
}

void GameMode::SetCurrentGameInfo(const List<int>& info) {
    if (info.size() != std::size(syncedNumbers) * teams.size()) return Network::RefuseCall();
    int next = 0;
    // Read in the order GetCurrentGameInfo writes. The range reaches below 0 because LoseTeamLife
    // has no floor.
    for (const auto number : syncedNumbers)
        for (Team& team : teams) team.*number = std::clamp(info[next++], -mostOfAnything, mostOfAnything);
    // Only the display is refreshed; numbersChanged isn't emitted for received numbers.
    UpdateScoreDisplay();
}

List<int> GameMode::GetTeams() const {
    List<int> players;
    for (const Team& team : teams) players.Add(team.players);
    return players;
}

void GameMode::SetTeams(const List<int>& players) {
    if (players.Count() != teams.Count()) return Network::RefuseCall();
    for (int team = 0; team < teams.Count(); ++team) teams[team].players = std::clamp(players[team], 0, mostOfAnything);
}

void GameMode::ClearPlayers() {
    for (Team& team : teams) team.players = 0;
}

} // namespace tolvenar
