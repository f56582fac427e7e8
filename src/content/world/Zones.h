#pragma once

#include "engine/scene/Template.h"

namespace tolvenar {

/// A box of this size, standing on its position, that wraps Bixels in flames: no Santa can eat them for a while.
Template FireZoneOf(Vec3 size);
/// The same, giving a coat of ice that takes a hit.
Template FreezerZoneOf(Vec3 size);

} // namespace tolvenar
