#pragma once

#include "engine/scene/Template.h"

namespace tolvenar {

// What a Santa finds in a map. He takes it with the pick-up key, or with his right attack when no Bixel is in sight.

Template GiftTemplate();
/// Where a gift is delivered: put it round the foot of a tree.
Template TreeVolumeOf(float radius);
/// The doll sits `elfOnShelfSeat` below its origin.
Template ElfOnShelfTemplate();
inline constexpr float elfOnShelfSeat = 1.7f;

} // namespace tolvenar
