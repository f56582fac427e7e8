#pragma once

#include "content/maps/MapCatalogue.h"
#include "game/match/modes/GameMode.h"

#include <iterator>

namespace tolvenar {

/// Who plays against whom in a mode.
enum class Sides {
    AgainstSanta, ///< the Bixels' team and Santa's
    TwoTeams,     ///< two Bixel teams
    OneTeamASeat, ///< every Bixel for himself
};

/// One row of the mode table.
struct ModeEntry {
    ModeId id;
    const char* name;
    const char* statsPrefix;
    GameMode::Type type;
    Sides sides;
    /// Of each Bixel team.
    int lives = 0;
    /// Kills in a free-for-all, points with flags and eggs.
    int toWin = 0;
    std::optional<MapId> onlyOn;
};

/// Every mode, in the order of `ModeId`.
inline constexpr ModeEntry modeTable[] = {
    {ModeId::Classic, "Classic", "Classic", GameMode::Type::TDM, Sides::AgainstSanta, 20},
    {ModeId::BixelBattle, "Bixel Battle", "BixelBattle", GameMode::Type::TDM, Sides::TwoTeams, 15},
    {ModeId::FreeForAll, "Free For All", "BixelFFA", GameMode::Type::FFA, Sides::OneTeamASeat, 99,
     10}, // lives decide nothing
    {ModeId::CaptureTheFlag, "Capture the Flag", "CTF", GameMode::Type::CTF, Sides::TwoTeams, 99, 3, MapId::CCTF},
    {ModeId::EggHunt, "Egg Hunt", "EggHunt", GameMode::Type::EGGHUNT, Sides::AgainstSanta, 25, 5, MapId::EasterLand},
    {ModeId::BixelEggHunt, "Bixel Egg Hunt", "BixelEggHunt", GameMode::Type::EGGHUNT, Sides::TwoTeams, 30, 5,
     MapId::EasterLand},
    {ModeId::SantaShip, "Santa Ship", "SantaShip", GameMode::Type::EGGHUNT, Sides::AgainstSanta, 20, 7,
     MapId::SantaShip},
};
inline constexpr int modeCount = static_cast<int>(std::size(modeTable));

static_assert(
    [] {
        for (int id = 0; id < modeCount; ++id)
            if (modeTable[id].id != static_cast<ModeId>(id)) return false;
        return true;
    }(),
    "a mode's id is its place in the table");

/// Gives `mode` its name, teams and limits, and those of `maps` that it can be played on.
void SetUpMode(GameMode& mode, ModeId id, const List<Ref<Map>>& maps);

/// A Santa's health, unless the host sets another. With seven bots against one, it makes Classic an even fight.
inline constexpr int defaultSantaHealth = 900;
/// With eggs or a ship to guard he is tougher, or felling him would always be the quicker way to win.
inline constexpr int guardingSantaHealth = 1200;

} // namespace tolvenar
