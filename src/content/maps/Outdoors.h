#pragma once

#include "content/maps/MapKit.h"

/// Props that several open-air maps share. Each stands on its site and faces +z.
namespace tolvenar::outdoors {

inline const Material boards{.gloss = 0.25f, .pattern = Pattern::Planks, .patternSize = 16, .relief = 0.7f};
inline const Material varnish{.gloss = 0.7f};

/// Rises along +z from the site, and is walked as a smooth ramp.
void Stairs(const Site& site, Vec3 size, Color color, const Material& material = {});
/// A round crown on a trunk, about `height` tall.
void LollipopTree(const Site& site, float height, Color crown, Color fruit);
/// Cover for a Bixel.
void Shrub(const Site& site, Color leaves, Color blossom);
void Keg(const Site& site, Color color = palette::wood);
void CargoCrate(const Site& site, float size, Color color = palette::paleWood);
void LanternPost(const Site& site, float height, Color light = palette::candle);
/// A line of little flags that sags between two points.
void Bunting(const Site& site, Vec3 from, Vec3 to, Color color, Color other);
/// A pole with a long flag that points along +x.
Shape Pennant(float height, Color color);
/// About twice `size` long.
Shape Cloudlet(float size, Color color = palette::white);

/// Unseen walls from corner to corner (x, z) of a closed outline, and a lid over them, which nobody gets past.
void Enclose(const Site& site, const Outline2D& corners, float height = 110);

} // namespace tolvenar::outdoors
