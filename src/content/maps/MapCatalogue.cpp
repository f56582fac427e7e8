#include "content/maps/MapCatalogue.h"

namespace tolvenar {

List<MapEntry> MapCatalogue() { return {}; }

} // namespace tolvenar
