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
    return {MakeTeam("Bixel", "team-bixel", palette::sky, GameManager::SEATS - 1, bixelLives), santa};
}

List<Team> TwoTeams(int lives) {
    constexpr int seats = GameManager::SEATS / 2;
    return {MakeTeam("Blue", "team-blue", palette::sky, seats, lives),
            MakeTeam("Red", "team-red", palette::coral, seats, lives)};
}

List<Team> OneTeamASeat(int lives) {
    using namespace palette;
    constexpr std::pair<const char*, Color> looks[GameManager::SEATS] = {
        {"Blue", sky},     {"Red", coral}, {"Green", lime},    {"Yellow", yellow},
        {"Purple", lilac}, {"Pink", pink}, {"Orange", orange}, {"Mint", mint}};
    List<Team> teams;
    for (const auto& [name, color] : looks) teams.Add(MakeTeam(name, "team-bixel", color, 1, lives));
    return teams;
}

List<Team> TeamsOf(const ModeEntry& entry) {
    switch (entry.sides) {
    case Sides::AgainstSanta: return AgainstSanta(entry.lives);
    case Sides::TwoTeams: return TwoTeams(entry.lives);
    case Sides::OneTeamASeat: return OneTeamASeat(entry.lives);
    }
    return {};
}

} // namespace

void SetUpMode(GameMode& mode, ModeId id, const List<Ref<Map>>& maps) {
    mode.MODE_ID = static_cast<int>(id);
    const ModeEntry& entry = modeTable[mode.MODE_ID];
    mode.name = entry.name;
    mode.statsPrefix = entry.statsPrefix;
    mode.type = entry.type;
    mode.teams = TeamsOf(entry);
    for (int index = 0; Team & team : mode.teams) team.id = index++;
    if (entry.toWin > 0) (entry.type == GameMode::Type::FFA ? mode.FFAkillsToWin : mode.pointsToWin) = entry.toWin;
    for (const Ref<Map>& map : maps)
        if (!entry.onlyOn || map->id == static_cast<int>(*entry.onlyOn)) mode.map.Add(map);
}

} // namespace tolvenar
