#include "content/maps/MapCatalogue.h"

#include "content/maps/castles/CCTF.h"
#include "content/maps/cove/BixelCove.h"
#include "content/maps/easter/EasterLand.h"
#include "content/maps/home/ChristmasHome.h"
#include "content/maps/pole/NorthPole.h"
#include "content/maps/ship/SantaShip.h"

namespace tolvenar {

List<MapEntry> MapCatalogue() { return {ChristmasHome(), NorthPole(), BixelCove(), CCTF(), EasterLand(), SantaShip()}; }

} // namespace tolvenar
