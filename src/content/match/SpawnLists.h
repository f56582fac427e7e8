#pragma once

#include "engine/scene/Template.h"

namespace tolvenar {

// What can be created during a match. A spawn call carries only an index into one of these lists.

/// By `itemSpawnId`.
List<Template> SpawnedItems();
List<Template> SpawnedPowerUps();
/// By `aiSpawnId`.
List<Template> SpawnedCreatures();

/// The index of the item's or power-up's template, found by name; -1 for one that only lies on a map.
int SpawnIdOf(const std::string& itemName);

} // namespace tolvenar
