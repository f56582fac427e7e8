#include "game/match/modes/Map.h"

namespace tolvenar {

void Map::SetMode(int mode) {
    selectedMode = mode;
    Log::Info("THE FOKING MODE IS {}", mode);
}

} // namespace tolvenar
