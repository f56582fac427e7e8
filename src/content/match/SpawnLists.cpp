/*
 * Gathers the templates that can be spawned, and finds an index by name, searching the items
 * before the power-ups.
 */
#include "content/match/SpawnLists.h"

#include "content/creatures/Creatures.h"
#include "content/items/Items.h"
#include "content/vehicles/Rides.h"

namespace tolvenar {

List<Template> SpawnedItems() {
    List<Template> all = items::Found();
    // Added last, so the found items keep their indices.
    all.Add(rides::tank);
    return all;
}

List<Template> SpawnedPowerUps() { return items::PowerUps(); }

List<Template> SpawnedCreatures() { return CreatureTemplates(); }

int SpawnIdOf(const std::string& itemName) {
    // Without the suffix, find returns npos and the whole name is kept.
    const std::string name = itemName.substr(0, itemName.find(Template::instanceSuffix));
    for (const List<Template>& list : {SpawnedItems(), SpawnedPowerUps()})
        for (int id = 0; id < list.Count(); ++id)
            if (list[id].Name() == name) return id;
    return -1;
}

} // namespace tolvenar
