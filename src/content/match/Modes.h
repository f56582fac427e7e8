#pragma once

#include "content/maps/MapCatalogue.h"
#include "game/match/modes/GameMode.h"

namespace tolvenar {

/// Gives `mode` its name, teams and limits, and those of `maps` that it can be played on.
void SetUpMode(GameMode& mode, ModeId id, const List<Ref<Map>>& maps);

/// Where the host's Santa-health rule starts.
inline constexpr int defaultSantaHealth = 500;

} // namespace tolvenar
