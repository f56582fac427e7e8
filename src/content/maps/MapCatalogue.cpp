#include "content/maps/MapCatalogue.h"

#include "content/maps/cove/BixelCove.h"
#include "content/maps/home/ChristmasHome.h"
#include "content/maps/pole/NorthPole.h"

namespace tolvenar {

List<MapEntry> MapCatalogue() {
    return {
        ChristmasHome(),
        NorthPole(),
        BixelCove(),
    };
}

} // namespace tolvenar
