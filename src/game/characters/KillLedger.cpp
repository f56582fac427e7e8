/*
 * Turns one death into scoreboard changes, stored statistics and a line in the feed. RecordKill
 * looks up the killer, has BookKill credit or fine it, adds the victim's death and then announces
 * the deed. All scoreboard changes go through Book, which skips players who are not local, so the
 * same call can run on every machine without counting a player twice.
 */
#include "game/characters/KillLedger.h"

#include "engine/platform/Preferences.h"
#include "game/characters/Character.h"
#include "game/characters/StaticStrings.h"
#include "game/match/GameManager.h"
#include "game/match/Match.h"
#include "game/match/modes/GameMode.h"
#include "game/match/network/BixelNetworkManager.h"

namespace tolvenar {
namespace {

/// Changes a character's line on the scoreboard. Every machine keeps the bots' lines; a player keeps their own.
void Book(const Character& character, int kills, int deaths, int score) {
    if (character.isBot) {
        GameLobby::Bot* const seat = Match::Get().FindBot(character.botId);
        if (!seat) return;
        seat->kills += kills;
        seat->deaths += deaths;
        seat->AddScore(score);
    } else if (character.IsMine()) {
        Properties changes;
        // Amounts of zero are left out, so a plain death sends only the deaths entry, and a
        // booking that changes nothing sends nothing.
        for (const auto& [key, amount] :
             {std::pair{GameManager::KILLS, kills}, {GameManager::DEATHS, deaths}, {GameManager::SCORE, score}})
            if (amount != 0) changes.Apply({{key, Network::LocalPlayer().GetInt(key, 0) + amount}});
        if (!changes.Entries().empty()) Network::SetPlayerProperties(changes);
    }
}

void StoreStatistic(std::string_view name) {
    const auto mode = Match::Get().GetCurrentMode();
    if (name.empty() || !mode || Network::IsOffline()) return;
    Preferences::AddInt(mode->statsPrefix + std::string(name));
    Preferences::Save();
}

std::string NameOf(const Character& character, std::string_view botName) {
    return character.isBot ? std::string(botName) : character.netView->Owner().NickName();
}

/// What the feed calls a bot that has made a kill: by its side, when it wears one's tag.
std::string BotKillerName(const Character& bot) {
    const std::string& tag = bot.object.tag;
    return tag == StaticStrings::Bixel || tag == StaticStrings::Santa ? tag + " bot" : "";
}

void BookKill(const Character& killer, const Character& victim, const KillRules& rules) {
    const bool ownHand = &killer == &victim;
    victim.UpdateInGameStats(killer);
    if (killer.isBot || !ownHand) Book(killer, 1, 0, rules.score);
    // A player with a penalty of 50 loses one kill and 50 points here, having gained nothing
    // above.
    if (ownHand && rules.selfKillPenalty != 0) Book(victim, -1, 0, victim.isBot ? 0 : -rules.selfKillPenalty);

    // The victim is tested first, so a local player who dies by their own hand stores the death
    // statistic and not the kill.
    if (victim.IsLocalHuman()) {
        StoreStatistic(rules.deathStat);
    } else if (killer.IsLocalHuman()) {
        if (!rules.killLog.empty()) Log::Info("{}", rules.killLog);
        StoreStatistic(rules.killStat);
    }
}

void Announce(const Character& killer, const Character& victim, const KillRules& rules) {
    const std::string deed =
        fmt::format("{} {}", rules.verbs[Random::Range(0, rules.verbs.size())], NameOf(victim, rules.botName));
    const bool ally = killer.team == BixelNetworkManager::GetNetworkTeam();
    if (killer.IsLocalHuman() && !victim.IsLocalHuman())
        Match::Get().InGameDebug("You have " + deed, ally);
    else
        Match::Get().InGameSmallDebug(NameOf(killer, BotKillerName(killer)) + " has " + deed, ally);
}

} // namespace

bool RecordKill(const Character& victim, int attacker, const KillRules& rules) {
    if (const auto killer = NetworkView::Find<Character>(attacker)) {
        BookKill(*killer, victim, rules);
        Book(victim, 0, 1, 0);
        Announce(*killer, victim, rules);
        return true;
    }
    // The environment's kills are booked and told, yet still give false. Any other attacker that
    // is not found leaves the death unbooked, so a caller cannot read false as "nothing was
    // recorded".
    if (attacker == Health::environment) {
        Book(victim, 0, 1, 0);
        Match::Get().InGameSmallDebug(NameOf(victim, rules.botName) + " has died", false);
    }
    return false;
}

void AddScore(const Character& character, int amount) { Book(character, 0, 0, amount); }

} // namespace tolvenar
