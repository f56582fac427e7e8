#pragma once

#include <span>
#include <string_view>

namespace tolvenar {

class Character;

/// How the death of one side's characters is scored and told.
struct KillRules {
    int score;
    /// What a player pays for dying by their own hand; 0 also leaves their kills alone.
    int selfKillPenalty;
    /// The stored statistics of the killer and the victim, after the mode's prefix; empty for none.
    std::string_view killStat, deathStat;
    std::string_view botName;
    /// Written to the log on the killer's machine when a player makes a kill; empty for none.
    std::string_view killLog;
    std::span<const std::string_view> verbs;
};

/// Books a death on this machine: team kills, the local player's and the bots' scores, stored statistics and the
/// kill feed. False when `attacker` names no character, as with creatures and the environment.
bool RecordKill(const Character& victim, int attacker, const KillRules& rules);

/// Adds to the score of the character's player or bot, where this machine keeps it.
void AddScore(const Character& character, int amount);

} // namespace tolvenar
