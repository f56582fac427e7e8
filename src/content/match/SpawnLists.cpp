#include "content/match/SpawnLists.h"

#include "content/creatures/Creatures.h"

namespace tolvenar {

List<Template> SpawnedItems() { return {}; }

List<Template> SpawnedPowerUps() { return {}; }

List<Template> SpawnedCreatures() { return CreatureTemplates(); }

} // namespace tolvenar
