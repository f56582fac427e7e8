#pragma once

#include "content/maps/MapKit.h"

namespace tolvenar {

/// The workshop's village in a snowy valley, under the northern lights.
MapEntry NorthPole();

/// A round valley with its floor at height 0. The pole stands on the origin, the workshop to the north (+z), the
/// village to the east (+x), the lake to the west, and the runway to the south.
namespace pole {

inline constexpr float valleyRadius = 182, skyHeight = 240;
inline constexpr Vec3 lake{-98, 0, 4}, workshop{0, 0, 122}, glacier{-104, 0, 112}, campfire{92, 0, 4};
inline constexpr Vec3 orb{0, 52, 0}; // on top of the pole
inline constexpr float lakeRadius = 46, glacierHeight = 26, balconyHeight = 18, towerHeight = 20;

// Level ground that is kept clear for rides and secrets.
/// The runway is 26 wide, with open sky over its western end.
inline constexpr Vec3 runwayStart{70, 0, -118}, runwayEnd{-90, 0, -118};
inline constexpr Vec3 helipad{-52, towerHeight, -84}; // 13 in radius, on the tower
inline constexpr Vec3 snowmanSite{44, 0, -52};        // 14 in radius
inline constexpr Vec3 iglooSite{-152, 0, 46};         // 14 in radius; its door belongs towards the lake
inline constexpr Vec3 fishingHole{-118, 0.3f, 22};    // 5 in radius, on the ice
inline constexpr Vec3 narwhalPool{-104, 0.3f, -22};   // open water, 10 in radius
inline constexpr Vec3 narwhalShrine{-118, 0, -68};    // 16 in radius, with its pads
inline constexpr Vec3 narwhalLanding{-92, 0, -52};    // on the shore
inline constexpr Vec3 yetiCave{-100, 0, 108};         // 28 wide and 20 high, open to the south-east
inline constexpr Vec3 yetiPlate{-78, 0, 84}, sealSite{-84, 0.3f, 16};
inline constexpr Vec3 snowballPiles[] = {{-14, 0, -52}, {20, 0, -62}, {62, 0, 44}, {-44, 0, 42}};

float GroundHeight(float x, float z);

void BuildValley(Scene& scene);
void BuildVillage(Scene& scene);

/// A bulging sack, about eight units tall.
Shape SackShape();

inline const Material powder{.pattern = Pattern::Snow, .patternSize = 26};
inline const Material frozen{.gloss = 0.9f, .pattern = Pattern::Ice, .patternSize = 34};

/// The ice chutes, from their tops to their ends.
struct Chute {
    Vec3 top, end;
};
inline constexpr Chute chutes[] = {{{-123, glacierHeight, 73}, {-100, 0.2f, 24}}, {{104, 21, 98}, {56, 0.2f, 62}}};

} // namespace pole
} // namespace tolvenar
