#include "content/maps/MapCatalogue.h"

#include "content/maps/castles/CCTF.h"
#include "content/maps/cove/BixelCove.h"
#include "content/maps/easter/EasterLand.h"
#include "content/maps/home/ChristmasHome.h"
#include "content/maps/pole/NorthPole.h"
#include "content/maps/ship/SantaShip.h"

#include <iterator>

namespace tolvenar {
namespace {

using MapMaker = MapEntry (*)();

/// A map's place here is its number in the lobby, on the network and in the music: add new ones at the end.
constexpr MapMaker catalogue[] = {ChristmasHome, NorthPole, BixelCove, CCTF, EasterLand, SantaShip};

constexpr bool At(MapId id, MapMaker maker) { return catalogue[static_cast<int>(id)] == maker; }
static_assert(At(MapId::ChristmasHome, ChristmasHome) && At(MapId::NorthPole, NorthPole) &&
                  At(MapId::BixelCove, BixelCove) && At(MapId::CCTF, CCTF) && At(MapId::EasterLand, EasterLand) &&
                  At(MapId::SantaShip, SantaShip),
              "a map's id is its place in the catalogue");

} // namespace

List<MapEntry> MapCatalogue() {
    List<MapEntry> maps;
    for (const MapMaker make : catalogue) {
        maps.Add(make());
        maps.back().id = static_cast<MapId>(maps.Count() - 1);
    }
    return maps;
}

int MapCount() { return static_cast<int>(std::size(catalogue)); }

} // namespace tolvenar
