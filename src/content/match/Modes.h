#pragma once

#include "content/maps/MapCatalogue.h"
#include "game/match/modes/GameMode.h"

namespace tolvenar {

/// Gives `mode` its name, teams and limits, and those of `maps` that it can be played on.
void SetUpMode(GameMode& mode, ModeId id, const List<Ref<Map>>& maps);

/// A Santa's health, unless the host sets another. With seven bots against one, it makes Classic an even fight.
inline constexpr int defaultSantaHealth = 900;
/// With eggs or a ship to guard he is tougher, or felling him would always be the quicker way to win.
inline constexpr int guardingSantaHealth = 1200;

} // namespace tolvenar
