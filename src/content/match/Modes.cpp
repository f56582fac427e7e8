/*
 * Turns a row of the mode table into a playable GameMode. SetUpMode copies the row's plain values,
 * has TeamsOf build the sides and their objectives, then numbers the teams and picks the maps. The
 * table and the objectives are both indexed by ModeId, so a new mode needs a row at the same place
 * in each.
 */
#include "content/match/Modes.h"

#include "content/art/Palette.h"
#include "game/match/GameManager.h"

namespace tolvenar {
namespace {

using Team = GameMode::Team;

Team MakeTeam(const char* name, const char* icon, Color color, int seats, int lives) {
    return {.name = name,
            .team_lives = lives,
            .maxPlayers = seats,
            .recommendedMaxPlayers = seats,
            .teamIcon = Picture::Icon(icon),
            .teamColor = color};
}

List<Team> AgainstSanta(int bixelLives) {
    Team santa = MakeTeam("Santa", "team-santa", palette::coral, 1, 1); // one life, as a Santa never respawns
    santa.type = Team::Type::SANTA;
    // Santa comes second, so SetUpMode gives him team id 1; the ship parts in Objectives.cpp rely
    // on that number.
    return {MakeTeam("Bixel", "team-bixel", palette::sky, GameManager::SEATS - 1, bixelLives), santa};
}

List<Team> TwoTeams(int lives) {
    constexpr int seats = GameManager::SEATS / 2;
    return {MakeTeam("Blue", "team-blue", palette::sky, seats, lives),
            MakeTeam("Red", "team-red", palette::coral, seats, lives)};
}

List<Team> OneTeamASeat(int lives) {
    using namespace palette;
    // One look for each seat. More rows than SEATS do not compile, but fewer would leave the last
    // teams with a null name.
    constexpr std::pair<const char*, Color> looks[GameManager::SEATS] = {
        {"Blue", sky},     {"Red", coral}, {"Green", lime},    {"Yellow", yellow},
        {"Purple", lilac}, {"Pink", pink}, {"Orange", orange}, {"Mint", mint}};
    List<Team> teams;
    for (const auto& [name, color] : looks) teams.Add(MakeTeam(name, "team-bixel", color, 1, lives));
    return teams;
}

/// What each side plays for, as the HUD says it, in the order of `ModeId`: the Bixels', then Santa's where he plays.
/// "{}" stands for the mode's target.
constexpr std::pair<const char*, const char*> objectives[] = {
    {"Knock Santa out before your team runs out of lives", "Catch and eat the Bixels until they run out of lives"},
    {"Knock the other team out until it runs out of lives", ""},
    {"Be the first to {} knock-outs", ""},
    {"Take the other team's flag to your own flag: {} captures win", ""},
    {"Carry {} eggs to your basket while Santa hunts you", "Smash {} eggs before the Bixels carry them home"},
    {"Carry {} eggs to your team's basket before the other team does", ""},
    {"Wreck {} parts of Santa's ship", "Knock out {} Bixels before they wreck your ship"},
};
// Catches a missing row, but not two rows in the wrong order.
static_assert(std::size(objectives) == modeCount, "every mode says what it is played for");

List<Team> TeamsOf(const ModeEntry& entry) {
    List<Team> teams;
    switch (entry.sides) {
    case Sides::AgainstSanta: teams = AgainstSanta(entry.lives); break;
    case Sides::TwoTeams: teams = TwoTeams(entry.lives); break;
    case Sides::OneTeamASeat: teams = OneTeamASeat(entry.lives); break;
    }
    const auto [bixels, santa] = objectives[static_cast<int>(entry.id)];
    // Any team that is not Santa's takes the first text, so the empty second one is never shown in
    // modes without him.
    for (Team& team : teams) team.objective = team.type == Team::Type::SANTA ? santa : bixels;
    return teams;
}

} // namespace

// Teams are replaced but maps are appended, so call it once for each mode object.
void SetUpMode(GameMode& mode, ModeId id, const List<Ref<Map>>& maps) {
    mode.MODE_ID = static_cast<int>(id);
    const ModeEntry& entry = modeTable[mode.MODE_ID];
    mode.name = entry.name;
    mode.statsPrefix = entry.statsPrefix;
    mode.type = entry.type;
    mode.teams = TeamsOf(entry);
    for (int index = 0; Team & team : mode.teams) team.id = index++;
    // The target goes to one of two fields: Free For All's 10 to FFAkillsToWin, Capture the Flag's
    // 3 to pointsToWin. Classic has 0, which leaves both at their defaults.
    if (entry.toWin > 0) (entry.type == GameMode::Type::FFA ? mode.FFAkillsToWin : mode.pointsToWin) = entry.toWin;
    // A mode without onlyOn takes every map; the others take just the one whose id matches.
    for (const Ref<Map>& map : maps)
        if (!entry.onlyOn || map->id == static_cast<int>(*entry.onlyOn)) mode.map.Add(map);
}

} // namespace tolvenar
