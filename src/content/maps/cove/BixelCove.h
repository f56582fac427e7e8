#pragma once

#include "content/maps/MapKit.h"

namespace tolvenar {

/// A pirates' island on a golden afternoon.
MapEntry BixelCove();

/// The island lies round the origin, with the sea at height 0. Skull Rock is to the north (+z), the huts are to the
/// east
/// (+x), the wreck is to the west, and the lagoon opens to the south. Anyone can wade, but the deep is the shark's.
namespace cove {

inline constexpr float seaRadius = 200, skyHeight = 200;
inline constexpr float land = 3, lagoonBed = -1, seaBed = -3.2f;
inline constexpr float deepWater = -1.8f; // bots keep above this, and the shark below
inline constexpr Vec3 skull{0, land, 72}, skullTop{0, 42, 76}, westCliff{-58, 19, 66}, eastCliff{58, 27, 72};
inline constexpr Vec3 galleon{20, 10, -96}; // the middle of its deck
inline constexpr Vec3 campfire{58, land, -14}, seaStack{-70, 5, -166}, stowawayBarrel{-16, land, -36};

// Level ground that is kept clear for rides and secrets.
inline constexpr Vec3 lighthouseRock{128, 19, -62};  // 18 in radius
inline constexpr Vec3 shipwreckSite{-92, land, -18}; // before the wreck: the ghosts' haunt
inline constexpr Vec3 ghostShipSite{-26, 0, -92};    // in the lagoon, where bots can walk
/// Open water, from which two ships can sail straight to the ghost ship's site.
inline constexpr Vec3 shipStarts[] = {{-30, 0, -185}, {-8, 0, -190}};
inline constexpr Vec3 mermaidPool{-98, land, 40}; // 11 in radius, before a giant shell
inline constexpr Vec3 candleSite{-80, land, 28};
inline constexpr Vec3 chestSite{0, land, 76};    // inside the skull, facing south
inline constexpr Vec3 crabBeach{-70, land, -52}; // 14 in radius
inline constexpr Vec3 crossMark{-4, land, -6};   // X marks the spot

float GroundHeight(float x, float z);
/// The site on the sand at that x and z.
Site OnGround(const Site& island, float x, float z, float yaw = 0);

void BuildIsland(Scene& scene);
void BuildHarbour(Scene& scene);

/// A ship's hull along z, 22 wide, 64 long and 12 deep, with its deck at height 0.
Shape HullShape(Color planks, Color stripe);
/// A mast of that height with two square sails, which fill towards +z.
Shape MastShape(float height, Color sail, Color stripe);

} // namespace cove
} // namespace tolvenar
