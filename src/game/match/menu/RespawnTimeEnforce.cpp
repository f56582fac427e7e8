/*
 * Switches controls off, counts a wait down in text, then switches them on again.
 */
#include "game/match/menu/RespawnTimeEnforce.h"

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace tolvenar {

Routine RespawnTimeEnforce::Block() {
    for (const auto& control : toDisable) control->SetInteractable(false);
    // Halfway through a wait of 3 seconds, t is 0.5 and the text 1.50.
    co_await Over(respawnTime, [this](float t) { countDown->text = fmt::format("{:.2f}", respawnTime * (1 - t)); });
    countDown->text.clear();
    for (const auto& control : toDisable) control->SetInteractable(true);
}

} // namespace tolvenar
