/*
 * Credits lives and kills to variants by comparing the bots' running totals with those of the look
 * before. A changed death count marks a new life, whose variant is read from the body's name.
 */
#include "VariantTally.h"

#include "game/characters/Character.h"
#include "game/match/GameManager.h"
#include "game/match/lobby/GameLobby.h"

#include <nlohmann/json.hpp>

namespace tolvenar {

void VariantTally::Look() {
    constexpr float interval = 0.25f; // seconds; far less than a respawn takes
    if ((nextLook -= Time::Delta()) > 0) return;
    nextLook = interval;

    for (const Ref<Character>& character : GameManager::instance->LivingCharacters()) {
        const GameLobby::Bot* bot = character->isBot ? GameManager::instance->FindBot(character->botId) : nullptr;
        if (!bot) continue;
        Seat& seat = seats[character->botId];
        // Seats start at -1 deaths, so a bot's first body counts as a life too.
        if (std::exchange(seat.deaths, bot->deaths) == bot->deaths) continue;
        const std::string& name = character->object.name;
        seat.variant = name.substr(0, name.find(Template::instanceSuffix));
        ++records[seat.variant].lives;
    }
    // Only the difference is added: 3 kills last time and 5 now give 2. Kills scored after the
    // bot's death still go to its old variant until its new body is seen.
    for (auto& [botId, seat] : seats) {
        const int kills = GameManager::instance->FindBot(botId)->kills;
        records[seat.variant].kills += kills - std::exchange(seat.kills, kills);
    }
}

nlohmann::json VariantTally::Figures() const {
    // An explicit object, so that an empty tally prints as {} and not as null.
    nlohmann::json figures = nlohmann::json::object();
    for (const auto& [name, record] : records) figures[name] = {{"kills", record.kills}, {"lives", record.lives}};
    return figures;
}

} // namespace tolvenar
