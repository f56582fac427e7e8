#pragma once

#include "content/maps/ToyProps.h"

namespace tolvenar {

/// Santa's flying galleon, above the clouds at dusk.
MapEntry SantaShip();

/// The main deck is at height 0, from the stern at z = -110 to the bow at z = 130, with a wing to either side.
namespace ship {

inline constexpr float quarterdeck = 19, forecastle = 10, fightingTop = 34;                  // heights
inline constexpr float cabinFront = -58, forecastleBack = 76, mainMast = -18, foreMast = 42; // along z

/// Grilles whose draught lifts a Bixel to the fighting tops, and to the quarterdeck.
inline constexpr Vec3 mastVents[] = {{-16, 0, mainMast}, {16, 0, foreMast}}, sternVent{-26, 0, -51};
/// Deck kept clear for heal stations, and for presents and weapons.
inline constexpr Vec3 healSpots[] = {{0, quarterdeck, -84}, {0, 0, 64}};
inline constexpr Vec3 itemSpots[] = {
    {-56, 0, 10},  {56, 0, -10}, {-16, forecastle, 86},      {16, forecastle, 86},
    {-26, 0, -76}, {26, 0, -76}, {5, fightingTop, mainMast}, {-5, fightingTop, foreMast}};

void BuildHull(Scene& scene);
void BuildDeck(Scene& scene);
/// The seven machines that keep it flying, which can be wrecked in the ship's own mode.
void BuildMachines(Scene& scene);

} // namespace ship
} // namespace tolvenar
