#include "game/characters/variants/Fortune.h"

#include "game/items/Item.h"
#include "game/match/input/Controls.h"

namespace tolvenar {

bool Fortune::TryLeft() {
    if (!IsRiding()) return Bixel::TryLeft();
    // To him a vehicle is one more item.
    if (!myInput->attackLeft || !IsFree(ATTZERO) || casting) return false;
    UseHeldItem();
    return true;
}

} // namespace tolvenar
