#pragma once

#include "content/maps/ToyProps.h"

namespace tolvenar {

/// Two toy castles that face each other across a patchwork quilt, in the evening sun.
MapEntry CCTF();

/// The quilt reaches from -170 to 170 along x and from -110 to 110 along z. Blue holds the west (-x) and red the east;
/// each half is the other turned round the origin.
namespace castles {

inline constexpr float halfWidth = 170, halfDepth = 110;
inline constexpr float castleDistance = 112, rampart = 20, viaductHeight = 14, viaductDistance = 74;

/// By team.
inline constexpr Vec3 flagBases[] = {{-118, 1, 0}, {118, 1, 0}};
/// The tops of the front towers, kept clear for manned cannons, which should face the other castle.
inline constexpr Vec3 cannonEmplacements[] = {
    {-82, rampart, -42}, {-82, rampart, 42}, {82, rampart, 42}, {82, rampart, -42}};
/// Ground kept clear for heal stations, and for presents and weapons.
inline constexpr Vec3 healSpots[] = {{-136, 0, 26}, {136, 0, -26}, {0, 0, viaductDistance}, {0, 0, -viaductDistance}};
inline constexpr Vec3 itemSpots[] = {{0, viaductHeight, viaductDistance},
                                     {0, viaductHeight, -viaductDistance},
                                     {-82, rampart, 0},
                                     {82, rampart, 0},
                                     {-120, 0, 55},
                                     {120, 0, -55},
                                     {-9, 7, 0},
                                     {9, 7, 0},
                                     {-46, 0, -14},
                                     {46, 0, 14}};

/// Faces +z.
void Castle(const Site& site, Color color, const Outline2D& emblem);
void BuildCastles(Scene& scene);
void BuildField(Scene& scene);

/// A wall's teeth along x, standing on the site.
void Battlements(const Site& site, float length, Color color);
inline const Material masonry{
    .gloss = 0.3f, .pattern = Pattern::Bricks, .patternSize = 16, .patternColor = Color::Hex(0xb9a898)};

} // namespace castles
} // namespace tolvenar
