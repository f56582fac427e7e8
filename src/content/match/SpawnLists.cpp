#include "content/match/SpawnLists.h"

namespace tolvenar {

List<Template> SpawnedItems() { return {}; }

List<Template> SpawnedPowerUps() { return {}; }

List<Template> SpawnedCreatures() { return {}; }

} // namespace tolvenar
