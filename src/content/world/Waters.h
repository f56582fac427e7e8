#pragma once

#include "engine/scene/Template.h"

// Dangerous water, for `Scene::Place`. Each is an unseen box of `size` whose top is at its position: the map draws the
// water itself.

namespace tolvenar {

/// Costs a Bixel ten health, with a splash, each time it falls in.
Template DrowningWaterOf(Vec3 size);
/// For a sea at height 0 round an island on the origin: a shark comes for whoever stays in the box for `seconds`.
Template SharkWaterOf(Vec3 size, float seconds = 5);

} // namespace tolvenar
