#pragma once

#include "content/maps/Props.h"

/// More props, for the gardens, castles and decks of the toy-box maps.
namespace tolvenar::props {

/// Rises along +z from the site, and is walked as a smooth ramp.
void Stairs(const Site& site, Vec3 size, Color color, const Material& material = {});
/// A round crown on a trunk, about `height` tall.
void LollipopTree(const Site& site, float height, Color crown, Color fruit);
/// Cover for a Bixel.
void Shrub(const Site& site, Color leaves, Color blossom);
/// A pole with a long flag that points along +x.
Shape Pennant(float height, Color color);
/// About twice `size` long.
Shape Cloudlet(float size, Color color = palette::white);

/// Unseen walls from corner to corner (x, z) of a closed outline, and a lid over them, which nobody gets past.
void Enclose(const Site& site, const Outline2D& corners, float height = 110);

} // namespace tolvenar::props
