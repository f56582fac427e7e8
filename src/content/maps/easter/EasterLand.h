#pragma once

#include "content/maps/ToyProps.h"

namespace tolvenar {

/// Spring islands in a lagoon that no biscuit can swim.
MapEntry EasterLand();

/// Nine islands, level at height 0, within 175 of the origin: the bunny's in the middle, the baskets' to the west (-x)
/// and east, the unicorn's to the north (+z), the carrot field to the south, and a grove in each corner.
namespace easter {

inline constexpr float lagoonRadius = 175, waterLevel = -2.5f;
inline constexpr Vec3 westIsle{-118, 0, 0}, northIsle{0, 0, 114}, grove{82, 0, 84};
/// This one, and its twin across the origin, float above the water.
inline constexpr Vec3 skyIsle{50, 21, 51};
inline constexpr float knollHeight = 11;

/// By the teams of a hunt between Bixels. Against Santa, only the first is in use.
inline constexpr Vec3 baskets[] = {{-132, 0, 0}, {132, 0, 0}};

/// The middle of the gap in the paddock's fence, between two posts, which is left for the gate. It faces south.
inline constexpr Vec3 unicornGate{0, 0, 116};
inline constexpr float unicornGateWidth = 16;
inline constexpr Vec3 unicornStall{0, 0, 134};
/// The middle of a pad of radius 11, with open sky above.
inline constexpr Vec3 saucerPad{0, 0.6f, -128};
/// Ground kept clear for heal stations, and for presents and weapons. A present takes whatever its taker holds, so
/// the presents keep well away from the ways between the eggs and the baskets.
inline constexpr Vec3 healSpots[] = {{-112, 0, -22}, {112, 0, 22}, {-22, 0, 98}};
inline constexpr Vec3 itemSpots[] = {{-36, 0, -14}, {36, 0, 14},  {-102, 0, -84}, {102, 0, 84},
                                     {-82, 0, 84},  {82, 0, -84}, {0, 0, -100},   {0, 0, 98}};
/// Behind each basket, and on the middle island's rim between the bridges.
inline constexpr Vec3 presentSpots[] = {{-146, 0, -8}, {-33, 0, -33}};

void BuildLagoon(Scene& scene);
void BuildGardens(Scene& scene);

/// A grassy island whose top is level with the site, with flowers on it.
void Island(const Site& site, float radius, Color turf);
/// Upright, standing on height 0.
Shape Daisy(float height, Color petals);

} // namespace easter
} // namespace tolvenar
