#pragma once

#include "content/art/Palette.h"
#include "engine/render/shapes/Shape.h"

namespace tolvenar {

class Clip;

// Features for anything that lives. They look along +z and are made to sit on a surface at z = 0. `size` is half an
// eye's width, and `spacing` the distance from the middle of the face to the middle of either side's feature.

/// Big, bright eyes with whites.
Shape Eyes(float size, float spacing, Color iris = palette::cocoa);
/// Small dark eyes with a glint, for toys and animals.
Shape ButtonEyes(float size, float spacing, Color color = palette::ink);
/// The two crosses of the knocked out.
Shape CrossedEyes(float size, float spacing, Color color = palette::ink);
/// `frown` is in degrees: above 0 cross, below 0 worried.
Shape Brows(float size, float spacing, Color color, float frown = 0);
Shape Cheeks(float size, float spacing, Color color = palette::blush);

/// A closed mouth: one curved line.
Shape Smile(float width, Color color = palette::ink);
/// A laughing mouth with teeth and a tongue, hanging from height 0.
Shape Grin(float width);
/// A round, shouting mouth.
Shape Gasp(float width);

/// A loop of a few seconds in which the named part blinks; it suits a layer of its own.
Clip Blinking(const char* eyes = "Eyes");

} // namespace tolvenar
