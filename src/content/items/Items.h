#pragma once

#include "engine/scene/Template.h"

namespace tolvenar::items {

extern const Template fireFlower;

/// Every item that is found rather than granted.
List<Template> Found();

} // namespace tolvenar::items
