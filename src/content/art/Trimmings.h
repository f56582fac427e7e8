#pragma once

#include "content/art/Palette.h"
#include "engine/render/shapes/Shape.h"

namespace tolvenar {

// Festive odds and ends that many models wear.

/// A soft, uneven ball: a pompom, a tuft of beard, a cloud, a tail.
Shape Fluff(float radius, Color color = palette::white);
/// A flat ring of fur: a cuff, a hem, the brim of a hat.
Shape FurRing(float radius, float thickness, Color color = palette::white);
/// A floppy hat with its brim at height 0, drooping to the right.
Shape StockingCap(float radius, Color color = palette::red, Color fur = palette::white);
/// Two leaves and three berries, `size` from the middle to a leaf's tip, facing +z.
Shape Holly(float size);
/// A ribbon's bow, about twice `size` wide, sitting on height 0.
Shape RibbonBow(float size, Color color);
/// A lidded box with ribbon and bow, centred on the origin.
Shape WrappedPresent(Vec3 size, Color paper, Color ribbon);
/// Standing on height 0, its crook turned to +x.
Shape CandyCane(float height, Color stripe = palette::red);

} // namespace tolvenar
