#include "content/match/Modes.h"

#include "content/art/Palette.h"
#include "game/match/GameManager.h"

namespace tolvenar {
namespace {

using Team = GameMode::Team;
using Type = GameMode::Type;

struct ModeEntry {
    const char* name;
    const char* statsPrefix;
    Type type;
    List<Team> teams;
    /// Kills in a free-for-all, points with flags and eggs.
    int toWin = 0;
    std::optional<MapId> onlyOn;
};

Team MakeTeam(const char* name, const char* icon, Color color, int seats, int lives) {
    return {.name = name,
            .team_lives = lives,
            .maxPlayers = seats,
            .recommendedMaxPlayers = seats,
            .teamIcon = Picture::Icon(icon),
            .teamColor = color};
}

/// The two sides' objectives, Bixels first.
List<Team> AgainstSanta(int bixelLives, const char* bixelsPlayFor, const char* santaPlaysFor) {
    Team santa = MakeTeam("Santa", "team-santa", palette::coral, 1, 1); // one life, as a Santa never respawns
    santa.type = Team::Type::SANTA;
    santa.objective = santaPlaysFor;
    Team bixels = MakeTeam("Bixel", "team-bixel", palette::sky, GameManager::SEATS - 1, bixelLives);
    bixels.objective = bixelsPlayFor;
    return {bixels, santa};
}

List<Team> TwoTeams(int lives, const char* objective) {
    constexpr int seats = GameManager::SEATS / 2;
    List<Team> teams{MakeTeam("Blue", "team-blue", palette::sky, seats, lives),
                     MakeTeam("Red", "team-red", palette::coral, seats, lives)};
    for (Team& team : teams) team.objective = objective;
    return teams;
}

List<Team> OneTeamASeat() {
    using namespace palette;
    constexpr int lives = 99; // they decide nothing here
    constexpr std::pair<const char*, Color> looks[GameManager::SEATS] = {
        {"Blue", sky},     {"Red", coral}, {"Green", lime},    {"Yellow", yellow},
        {"Purple", lilac}, {"Pink", pink}, {"Orange", orange}, {"Mint", mint}};
    List<Team> teams;
    for (const auto& [name, color] : looks) teams.Add(MakeTeam(name, "team-bixel", color, 1, lives));
    for (Team& team : teams) team.objective = "Be the first to {} knock-outs";
    return teams;
}

/// In the order of `ModeId`.
List<ModeEntry> Modes() {
    return {
        {"Classic", "Classic", Type::TDM,
         AgainstSanta(20, "Knock Santa out before your team runs out of lives",
                      "Catch and eat the Bixels until they run out of lives")},
        {"Bixel Battle", "BixelBattle", Type::TDM, TwoTeams(15, "Knock the other team out until it runs out of lives")},
        {"Free For All", "BixelFFA", Type::FFA, OneTeamASeat(), 10},
        {"Capture the Flag", "CTF", Type::CTF,
         TwoTeams(99, "Take the other team's flag to your own flag: {} captures win"), 3, MapId::CCTF},
        {"Egg Hunt", "EggHunt", Type::EGGHUNT,
         AgainstSanta(25, "Carry {} eggs to your basket while Santa hunts you",
                      "Smash {} eggs before the Bixels carry them home"),
         5, MapId::EasterLand},
        {"Bixel Egg Hunt", "BixelEggHunt", Type::EGGHUNT,
         TwoTeams(30, "Carry {} eggs to your team's basket before the other team does"), 5, MapId::EasterLand},
        {"Santa Ship", "SantaShip", Type::EGGHUNT,
         AgainstSanta(20, "Wreck {} parts of Santa's ship", "Knock out {} Bixels before they wreck your ship"), 7,
         MapId::SantaShip},
    };
}

} // namespace

void SetUpMode(GameMode& mode, ModeId id, const List<Ref<Map>>& maps) {
    mode.MODE_ID = static_cast<int>(id);
    const ModeEntry entry = Modes()[mode.MODE_ID];
    mode.name = entry.name;
    mode.statsPrefix = entry.statsPrefix;
    mode.type = entry.type;
    mode.teams = entry.teams;
    for (int index = 0; Team & team : mode.teams) team.id = index++;
    if (entry.toWin > 0) (entry.type == Type::FFA ? mode.FFAkillsToWin : mode.pointsToWin) = entry.toWin;
    for (const Ref<Map>& map : maps)
        if (!entry.onlyOn || map->id == static_cast<int>(*entry.onlyOn)) mode.map.Add(map);
}

} // namespace tolvenar
