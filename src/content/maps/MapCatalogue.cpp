#include "content/maps/MapCatalogue.h"

#include "content/maps/home/ChristmasHome.h"

namespace tolvenar {

List<MapEntry> MapCatalogue() {
    return {
        ChristmasHome(),
    };
}

} // namespace tolvenar
